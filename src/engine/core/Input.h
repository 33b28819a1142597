#pragma once

#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

namespace engine {

// The keycodes the engine's own code reads (SDL's values; letters are their lower-case
// characters).
namespace keycode {
constexpr int Tab = '\t';
constexpr int Return = '\r';
constexpr int Space = ' ';
constexpr int Right = 0x4000004F;
constexpr int Left = 0x40000050;
constexpr int Down = 0x40000051;
constexpr int Up = 0x40000052;
constexpr int KeypadEnter = 0x40000058;
}  // namespace keycode

struct KeyPress {
  int key = 0;  // SDL-style keycode
  bool ctrl = false;
  bool shift = false;
};

// This frame's input, as game code reads it. Pointer 0 is the mouse; pointers 1 and up are
// fingers.
class Input {
 public:
  static bool backPressed();      // back key (Escape) this frame
  static bool primaryPressed();   // mouse button went down this frame
  static bool primaryHeld();      // mouse button is down
  static Vec2 pointerPosition();  // last known mouse position, screen pixels
  static int touchCount();        // fingers down now
  static bool firstTouchBegan();  // the first finger went down this frame
  static const std::vector<KeyPress>& keys();  // key presses this frame, in order
  static bool KeyPressed(int key, bool ctrl = false);
  // This frame's pointer events in order (down, move, up), for the UI toolkit.
  static const std::vector<InputEvent>& pointerEvents();

 private:
  friend class Engine;
  static void BeginFrame();
  static void Feed(const InputEvent& event);
  static void Reset();
};

}  // namespace engine
