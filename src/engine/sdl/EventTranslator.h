#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/Backend.h"

union SDL_Event;

namespace engine::sdl {

// Turns SDL's events into the engine's. It keeps what a single event cannot say: which
// pointer a finger is, whether the mouse button is held, and whether the application is
// already paused, so that minimising (focus lost, then minimised) pauses once.
class EventTranslator {
 public:
  enum class Action { None, TurnWindow };  // Ctrl+R is ours, not the game's

  // `window` in points (SDL's mouse coordinates), `drawable` in pixels.
  Action Translate(const SDL_Event& event, Size window, Size drawable,
                   std::vector<InputEvent>& out);

  bool paused() const { return minimized_ || unfocused_ || background_; }

 private:
  void Pointer(InputEvent::Kind kind, Vec2 at, int pointer, std::vector<InputEvent>& out);
  int FingerPointer(int64_t finger);  // 1 and up, the lowest free one for a new finger
  void ReleaseFinger(int64_t finger);
  void TrackPause(bool wasPaused, std::vector<InputEvent>& out);

  struct Finger {
    int64_t id;
    int pointer;
  };
  std::vector<Finger> fingers_;
  bool mouseHeld_ = false;
  bool minimized_ = false;
  bool unfocused_ = false;
  bool background_ = false;
};

}  // namespace engine::sdl
