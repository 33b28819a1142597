// Runs inside the program's module before main: the player's folder on the browser's storage,
// loaded before the game starts and copied back whenever the game has saved.
// (Sound: SDL resumes the browser's audio at the player's first touch or key.)
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/persistent';
  var leavingKey = 'tolvaren-folder-on-leaving';
  FS.mkdir(folder);
  Module.storageKept = false;
  Module.storageSyncs = 0;  // copies to the browser's storage that have landed
  var mount = null, kept = {}, reported = false, copies = 0, leftAt = -1;
  function report(error) {
    if (!reported) console.warn('The browser did not keep the last save: ' + error);
    reported = true;
  }
  function files(local) {
    return Object.keys(local.entries).filter(function (path) { return FS.isFile(FS.stat(path).mode); });
  }

  // Copies the whole folder in one storage transaction, queued before this returns. The folder
  // is small: the store and a few records.
  Module.persistStorage = function () {
    if (!Module.storageKept) return;
    var copy = ++copies;
    IDBFS.getLocalSet(mount, function (error, local) {
      if (error) return report(error);
      var stored = { type: 'remote', db: IDBFS.dbs[folder], entries: {} };
      Object.keys(kept).forEach(function (path) { stored.entries[path] = { timestamp: new Date(0) }; });
      kept = local.entries;
      IDBFS.reconcile(local, stored, function (error) {
        if (error) return report(error);
        Module.storageSyncs++;
        if (copy > leftAt && leftAt >= 0) {  // the storage has caught up with the page's leaving
          leftAt = -1;
          try { localStorage.removeItem(leavingKey); } catch (ignored) {}
        }
      });
    });
  };

  // A page being left may be gone before the storage's transaction lands, so the folder also
  // goes, at once, into the page's small synchronous storage; the next start takes it from there.
  Module.keepBeforeLeaving = function () {
    if (!Module.storageKept) return;
    IDBFS.getLocalSet(mount, function (error, local) {
      if (error) return;
      var snapshot = {};
      files(local).forEach(function (path) {
        var bytes = FS.readFile(path), text = '';
        for (var i = 0; i < bytes.length; i += 0x8000)
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        snapshot[path] = btoa(text);
      });
      try {
        localStorage.setItem(leavingKey, JSON.stringify(snapshot));
        leftAt = copies;
      } catch (full) {
        report(full);
      }
    });
  };

  function takeLeftFolder() {
    var text = null;
    try { text = localStorage.getItem(leavingKey); } catch (ignored) {}
    if (!text) return;
    var snapshot;
    try { snapshot = JSON.parse(text); } catch (unreadable) { return; }
    IDBFS.getLocalSet(mount, function (error, local) {
      if (error) return;
      files(local).forEach(function (path) { if (!(path in snapshot)) FS.unlink(path); });
    });
    Object.keys(snapshot).forEach(function (path) {
      var text = atob(snapshot[path]), bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
      FS.mkdirTree(PATH.dirname(path));
      FS.writeFile(path, bytes);
    });
    leftAt = copies;
    Module.persistStorage();
  }

  if (typeof indexedDB === 'undefined' || !indexedDB) {
    console.warn('The browser keeps no storage for this page: it has no IndexedDB');
    return;  // the game plays without saving
  }
  mount = FS.mount(IDBFS, {}, folder).mount;
  addRunDependency('player-storage');
  FS.syncfs(true, function (error) {
    Module.storageKept = !error;
    if (error) {
      console.warn('The browser keeps no storage for this page: ' + error);
    } else {
      IDBFS.getLocalSet(mount, function (_, local) { kept = local ? local.entries : {}; });
      takeLeftFolder();
    }
    removeRunDependency('player-storage');
  });
});
