#pragma once

struct SDL_Window;

namespace engine::sdl {

// A wake-up that any thread may raise for the main loop's wait: a descriptor that turns readable,
// so that the wait on the window system's connection watches it too.
class WakeSignal {
 public:
  WakeSignal();
  ~WakeSignal();
  WakeSignal(const WakeSignal&) = delete;
  WakeSignal& operator=(const WakeSignal&) = delete;

  void Raise() const;  // any thread
  // True when raised since the last call; clears it.
  bool Take() const;
  int descriptor() const { return fd_; }  // -1 when the system gave none

 private:
  int fd_ = -1;
};

// Waits up to `milliseconds` for the window system to have input for `window`, or for `wake` to
// be raised (then taken before it returns), without SDL's own wait: SDL wakes its wait by
// sending an event to the window, which fails once the window is destroyed from outside, on a
// connection whose error only shows when SDL closes it, after the handler of OutsideClose is
// gone. On X11 this polls the connection; false when it cannot (another window system), so that
// the caller waits as SDL does.
bool WaitForWindowInput(SDL_Window* window, int milliseconds, const WakeSignal& wake);

}  // namespace engine::sdl
