#pragma once

struct SDL_Window;

namespace engine::sdl {

// A window destroyed from outside (a close that destroys the window instead of asking it to
// close, as some window managers and tools do) makes every later X request on it fail with
// BadWindow or BadDrawable, and Xlib's own answer to an error is to end the program at once with exit code 1,
// nothing saved. Once watched, that error is taken as the player's close: TakeOutsideClose()
// says so, once, and the errors of the requests that still reach the dead window (until the
// program ends) are dropped. Any other X error goes to the handler that was there before.
// Does nothing when SDL does not run on X11.
void WatchForOutsideClose(SDL_Window* window);

// True once, on the first call after the watched window was destroyed from outside.
bool TakeOutsideClose();

// After SDL_DestroyWindow and before SDL_Quit (which puts back SDL's own handler and closes the
// connection): waits for the answers to every request sent to the dead window, so that their
// errors are still dropped here.
void SettleOutsideClose();

}  // namespace engine::sdl
