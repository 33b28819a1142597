#pragma once

struct SDL_Window;

namespace engine::sdl {

// Waits up to `milliseconds` for the window system to have input for `window`, without SDL's
// own wait: SDL wakes its wait by sending an event to the window, which fails once the window is
// destroyed from outside, on a connection whose error only shows when SDL closes it, after the
// handler of OutsideClose is gone. On X11 this polls the connection; false when it cannot (another
// window system), so that the caller waits as SDL does.
bool WaitForWindowInput(SDL_Window* window, int milliseconds);

}  // namespace engine::sdl
