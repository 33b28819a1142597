#pragma once

#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Input.h"
#include "engine/ui/DrawPass.h"

namespace engine {

class Collider;
class Object;
class Panel;

// Where the keyboard is. While a modal panel is open its controls (the buttons, toggles and
// tappable areas under the topmost one) take the keys: Tab and the arrows walk them in reading
// order, rows from the top (Shift+Tab, Up and Left backwards), Enter taps the focused one.
// With no modal panel open Tab walks every control on the screen and Enter taps the one it
// reached; the arrows, and Enter elsewhere, are the game's, which places the focus itself. The mark round the focused area shows once the
// keyboard has moved it and goes at the next press of the pointer.
class KeyboardFocus {
 public:
  // Handles this frame's keys and presses against the latest walk.
  void Route(const std::vector<KeyPress>& keys, const std::vector<InputEvent>& pointer, const DrawPass& pass);

  // The topmost open modal panel in the latest walk, or null.
  Panel* topModal() const { return topModal_; }
  Collider* focused() const { return focused_; }
  bool markShown() const { return shown_ && focused_; }
  // Puts the focus (and its mark) on `collider`; null takes it away.
  void Focus(Collider* collider);

  // Appends the mark round the focused area, on top of everything.
  void Mark(Backend& backend, const DrawPass& pass, DrawList& list);
  // Whether the mark or the focus changed since the last call.
  bool TakeChanged();

 private:
  std::vector<Collider*> Controls(const DrawPass& pass) const;
  void Step(const std::vector<Collider*>& controls, int direction);

  Panel* topModal_ = nullptr;
  Collider* focused_ = nullptr;
  bool shown_ = false;
  bool walked_ = false;  // Tab put the focus on `walkedTo_`
  Collider* walkedTo_ = nullptr;
  bool changed_ = false;
  TextureId white_ = 0;
};

}  // namespace engine
