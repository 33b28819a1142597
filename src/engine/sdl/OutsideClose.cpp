/*
 * Notices that the X11 window was destroyed by someone else and lets the game end in order.
 * WatchForOutsideClose installs the error handler, which sets windowGone, and TakeOutsideClose
 * reports that once.
 */
#include "engine/sdl/OutsideClose.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <atomic>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Xlib's error handler is one C function for the whole process, so its state is too.
XErrorHandler previousHandler = nullptr;
Display* watchedDisplay = nullptr;
std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> windowGone{false};
std::atomic<bool> closeTaken{false};

int OnXError(Display* display, XErrorEvent* error) {
  // Once the window is gone, all further X errors are swallowed.
  if (windowGone) return 0;
  const bool noSuchWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (noSuchWindow && error->resourceid == watchedWindow) {
    windowGone = true;
    return 0;
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void WatchForOutsideClose(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watchedDisplay = info.info.x11.display;
  watchedWindow = info.info.x11.window;
  // On a repeated call the current handler is OnXError itself; keeping it as previousHandler would
  // make it call itself without end.
  if (XErrorHandler current = XSetErrorHandler(OnXError); current != OnXError) previousHandler = current;
}

bool TakeOutsideClose() {
  // closeTaken is touched only after windowGone, so early calls do not use up the one report.
  if (!windowGone || closeTaken.exchange(true)) return false;
  Log("The window was destroyed from outside; the game ends as if it had been closed");
  return true;
}

void SettleOutsideClose() {
  // Waits until the server has handled all requests sent so far, so their errors reach OnXError
  // now.
  if (windowGone && watchedDisplay) XSync(watchedDisplay, False);
}

}  // namespace engine::sdl
