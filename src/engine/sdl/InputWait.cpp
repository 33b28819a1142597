#include "engine/sdl/InputWait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace engine::sdl {

WakeSignal::WakeSignal() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeSignal::~WakeSignal() {
  if (fd_ >= 0) close(fd_);
}

void WakeSignal::Raise() const {
  const uint64_t one = 1;
  // Only a counter at its limit refuses, and that is raised already.
  if (fd_ >= 0) (void)!write(fd_, &one, sizeof one);
}

bool WakeSignal::Take() const {
  uint64_t raised = 0;
  return fd_ >= 0 && read(fd_, &raised, sizeof raised) == sizeof raised && raised > 0;
}

bool WaitForWindowInput(SDL_Window* window, int milliseconds, const WakeSignal& wake) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // Whatever SDL or Xlib already hold is input enough.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XPending(display) > 0) return true;
  pollfd watched[] = {{ConnectionNumber(display), POLLIN, 0}, {wake.descriptor(), POLLIN, 0}};
  poll(watched, wake.descriptor() >= 0 ? 2 : 1, milliseconds);
  if (watched[1].revents & POLLIN) wake.Take();
  return true;
}

}  // namespace engine::sdl
