/*
 * Sleeps on the X11 connection's socket until the server sends something or the time is up.
 */
#include "engine/sdl/InputWait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <poll.h>

namespace engine::sdl {

bool WaitForWindowInput(SDL_Window* window, int milliseconds) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // Whatever SDL or Xlib already hold is input enough.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XPending(display) > 0) return true;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  // The result is not looked at: true tells the caller that the wait was done here, not that input
  // came.
  poll(&connection, 1, milliseconds);
  return true;
}

}  // namespace engine::sdl
