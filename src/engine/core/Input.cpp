/*
 * Turns input events into state that game code polls at any time in a frame. One file-wide state
 * mixes two kinds of values: presses and event lists that last a single frame, and the held
 * button, mouse position and fingers down, which carry over until an event or Reset changes them.
 * BeginFrame has to run before the frame's events pass through Feed, or it would wipe what they
 * just recorded.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
  bool back = false;
  bool primaryPressed = false;
  bool primaryHeld = false;
  bool firstTouchBegan = false;
  Vec2 pointer;
  std::vector<int> fingers;  // pointers down, in the order they went down
  std::vector<KeyPress> keys;
  std::vector<InputEvent> pointerEvents;
};
State state;

}  // namespace

bool Input::backPressed() { return state.back; }
bool Input::primaryPressed() { return state.primaryPressed; }
bool Input::primaryHeld() { return state.primaryHeld; }
Vec2 Input::pointerPosition() { return state.pointer; }
int Input::touchCount() { return static_cast<int>(state.fingers.size()); }
bool Input::firstTouchBegan() { return state.firstTouchBegan; }
const std::vector<KeyPress>& Input::keys() { return state.keys; }
const std::vector<InputEvent>& Input::pointerEvents() { return state.pointerEvents; }

// Ctrl must match exactly, so a press of Ctrl+C does not answer a query for plain C. Shift is
// ignored.
bool Input::KeyPressed(int key, bool ctrl) {
  return std::any_of(state.keys.begin(), state.keys.end(),
                     [&](const KeyPress& k) { return k.key == key && k.ctrl == ctrl; });
}

void Input::BeginFrame() {
  state.back = state.primaryPressed = state.firstTouchBegan = false;
  state.keys.clear();
  state.pointerEvents.clear();
}

void Input::Feed(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown:
      if (event.pointer == 0) {
        state.primaryPressed = state.primaryHeld = true;
        state.pointer = event.position;
      } else {
        // Tested before the push, so a second finger landing beside the first does not set it,
        // while one landing after all have lifted does.
        if (state.fingers.empty()) state.firstTouchBegan = true;
        state.fingers.push_back(event.pointer);
      }
      state.pointerEvents.push_back(event);
      break;
    case Kind::PointerMove:
      if (event.pointer == 0) state.pointer = event.position;
      state.pointerEvents.push_back(event);
      break;
    case Kind::PointerUp:
      if (event.pointer == 0) {
        state.primaryHeld = false;
        state.pointer = event.position;
      } else {
        // Removes by id: lifting finger 1 of {1, 2} leaves {2}.
        std::erase(state.fingers, event.pointer);
      }
      state.pointerEvents.push_back(event);
      break;
    case Kind::BackKey: state.back = true; break;
    case Kind::Key: state.keys.push_back({event.key, event.ctrl, event.shift}); break;
    default: break;
  }
}

void Input::Reset() {
  BeginFrame();
  state.primaryHeld = false;
  state.pointer = {};
  state.fingers.clear();
}

}  // namespace engine
