// Runs inside the program's module before main: the player's folder on the browser's storage,
// loaded before the game starts and copied back whenever the game has saved.
// (Sound: SDL resumes the browser's audio at the player's first touch or key.)
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/persistent';
  FS.mkdir(folder);
  Module.storageKept = false;
  Module.storageSyncs = 0;  // copies to the browser's storage that have landed
  var syncing = false, again = false, reported = false;
  function sync() {
    if (!Module.storageKept) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        if (!reported) console.warn('The browser did not keep the last save: ' + error);
        reported = true;
      } else {
        Module.storageSyncs++;
      }
      if (again) { again = false; sync(); }
    });
  }
  Module.persistStorage = sync;
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    return;  // no IndexedDB at all: the game plays without saving
  }
  addRunDependency('player-storage');
  FS.syncfs(true, function (error) {
    Module.storageKept = !error;
    if (error) console.warn('The browser keeps no storage for this page: ' + error);
    removeRunDependency('player-storage');
  });
  // A page sent to the background may never come back: what the game saved goes out now.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') sync();
  });
});

