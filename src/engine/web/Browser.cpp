#include "engine/web/Browser.h"

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Speech.h"
#include "engine/core/Engine.h"
#include "engine/data/Url.h"
#include "engine/sdl/InputWait.h"
#include "engine/sdl/OutsideClose.h"

namespace engine::web {
namespace {

// The page's script (app/web/pre.js) mounts the storage, loads it and keeps the copies going.
EM_JS(int, PageStorageKept, (), { return Module.storageKept ? 1 : 0; });
EM_JS(void, PersistPageStorage, (), { Module.persistStorage(); });
EM_JS(void, KeepBeforeLeaving, (), { Module.keepBeforeLeaving(); });
EM_JS(void, ShowGameClosed, (), { Module.onGameClosed(); });

// The query of an absolute URL by the browser's own parser; null for text that is not one.
EM_JS(char*, BrowserUrlQuery, (const char* text), {
  var url;
  try {
    url = new URL(UTF8ToString(text));
  } catch (notAUrl) {
    return 0;
  }
  var query = url.search.charAt(0) == '?' ? url.search.substring(1) : url.search;
  var size = lengthBytesUTF8(query) + 1;
  var copy = _malloc(size);
  stringToUTF8(query, copy, size);
  return copy;
});

sqlite3_vfs syncedVfs;
sqlite3_vfs* plainVfs = nullptr;

// Outside WAL (which the browser build leaves out) a transaction lands when its journal is
// deleted: that is the moment the store's folder has something new to keep.
int DeleteThenPersist(sqlite3_vfs*, const char* name, int syncDirectory) {
  const int result = plainVfs->xDelete(plainVfs, name, syncDirectory);
  if (result == SQLITE_OK && StorageKept()) PersistPageStorage();
  return result;
}

SDL_FingerID heldFinger = 0;
bool fingerHeld = false;

int PageEvents(void*, SDL_Event* event) {
  switch (event->type) {
    case SDL_FINGERDOWN:
      if (fingerHeld) return event->tfinger.fingerId == heldFinger;
      fingerHeld = true;
      heldFinger = event->tfinger.fingerId;
      return 1;
    case SDL_FINGERMOTION:
      return fingerHeld && event->tfinger.fingerId == heldFinger;
    case SDL_FINGERUP:
      if (!fingerHeld || event->tfinger.fingerId != heldFinger) return 0;
      fingerHeld = false;
      return 1;
    case SDL_APP_TERMINATING:
      // Leaving the page (SDL's "before unload") is no quit: the player may stay, or come back
      // to this very page; the pause on leaving saves the game.
      return 0;
    case SDL_WINDOWEVENT:
      // A hidden page is a phone's application in the background.
      if (event->window.event == SDL_WINDOWEVENT_HIDDEN) event->window.event = SDL_WINDOWEVENT_MINIMIZED;
      if (event->window.event == SDL_WINDOWEVENT_SHOWN) event->window.event = SDL_WINDOWEVENT_RESTORED;
      return 1;
    default:
      return 1;
  }
}

struct Loop {
  Engine* engine = nullptr;
  double last = 0;
};
Loop loop;

void Step() {
  Engine& engine = *loop.engine;
  const double now = engine.backend().Now();
  engine.Step(now - loop.last);
  loop.last = now;
  if (engine.quitting()) {
    emscripten_cancel_main_loop();
    engine.Shutdown();
    // A page cannot close its tab: it says the game is closed instead of showing a still table.
    ShowGameClosed();
  }
}

void Frame(void*) {
  // A display faster than the target rate skips callbacks instead of running extra frames.
  if (loop.engine->backend().Now() - loop.last < 0.9 / loop.engine->targetFrameRate()) return;
  Step();
}

// A hidden page gets no more frame callbacks and may be closed without another, so the pause
// (and the save it makes) runs at once, in one frame of its own.
}  // namespace

void PauseNow() {
  if (!loop.engine || loop.engine->inFrame() || loop.engine->quitting()) return;
  SDL_Event hidden{};
  hidden.type = SDL_WINDOWEVENT;
  hidden.window.event = SDL_WINDOWEVENT_MINIMIZED;  // the backend pauses once, however often told
  SDL_PushEvent(&hidden);
  Step();
  if (StorageKept()) KeepBeforeLeaving();
}

namespace {

EM_BOOL PageVisibility(int, const EmscriptenVisibilityChangeEvent* change, void*) {
  if (change->hidden) PauseNow();
  return false;
}

// A reload or a closed tab: some browsers leave the page without hiding it first.
EM_JS(void, PauseOnPageHide, (), {
  window.addEventListener('pagehide', function() { _TolvarenPauseNow(); });
});

}  // namespace

Size Viewport() {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  return {std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h)))};
}

bool StorageKept() { return PageStorageKept() != 0; }

void KeepStoreSynced() {
  if (plainVfs) return;
  sqlite3_initialize();
  plainVfs = sqlite3_vfs_find(nullptr);
  if (!plainVfs) return;
  syncedVfs = *plainVfs;
  syncedVfs.zName = "synced";
  syncedVfs.xDelete = DeleteThenPersist;
  sqlite3_vfs_register(&syncedVfs, 1);
}

void IgnoreOtherFingers() { SDL_SetEventFilter(PageEvents, nullptr); }

void RunInBrowser(Engine& engine) {
  loop.engine = &engine;
  loop.last = engine.backend().Now() - 1.0 / engine.targetFrameRate();
  emscripten_set_visibilitychange_callback(nullptr, false, PageVisibility);
  PauseOnPageHide();
  // 0: the browser's frame callback; true: main's frame is kept, never unwound.
  emscripten_set_main_loop_arg(Frame, nullptr, 0, true);
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void TolvarenPauseNow() { engine::web::PauseNow(); }

namespace engine {

std::optional<std::string> Url::AbsoluteQuery(std::string_view url) {
  char* query = engine::web::BrowserUrlQuery(std::string(url).c_str());
  if (!query) return std::nullopt;
  std::string copy(query);
  std::free(query);
  return copy;
}

}  // namespace engine

namespace engine {

namespace {

// A page cannot load the machine's speech service: speech is not available, as on a machine
// without one.
class NoSpeech : public Speech {
 public:
  bool available() override { return false; }
  void Say(const std::string&, const std::string&) override {}
};

}  // namespace

Speech& Speech::System() {
  static NoSpeech speech;
  return speech;
}

}  // namespace engine

// No window system can close the page's canvas from outside, and none is waited on: the
// browser's frame callback paces the loop.
namespace engine::sdl {
void WatchForOutsideClose(SDL_Window*) {}
bool TakeOutsideClose() { return false; }
void SettleOutsideClose() {}
// Nothing waits, so a wake-up has nothing to end.
WakeSignal::WakeSignal() = default;
WakeSignal::~WakeSignal() = default;
void WakeSignal::Raise() const {}
bool WakeSignal::Take() const { return false; }
bool WaitForWindowInput(SDL_Window*, int, const WakeSignal&) { return false; }
}  // namespace engine::sdl
