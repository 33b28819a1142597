#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Collider.h"

namespace engine {

class Widget;

// Calls its click handlers when its object's collider is tapped, and tints its widget while the
// pointer is over it or pressing it. A disabled button (component off) ignores taps.
class Button : public Component, public PointerTarget {
 public:
  enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

  Callbacks<> onClick;  // Add: alongside the others; Set: replacing them all
  Widget* target = nullptr;  // tinted; the widget on the button's object when unset

  int state() const { return state_; }
  void SetState(int state);
  // Off: component disabled and state Disabled; on: enabled and state Normal.
  void SetInteractive(bool interactive);

  void OnPointerPress(bool pressed) override;
  void OnPointerTap() override;
  void OnPointerHover(bool over) override;

 protected:
  void OnStart() override;

 private:
  Widget* Target();
  void Tint();

  int state_ = Normal;
  bool hasBase_ = false;
  Color base_;  // the target's own colour, taken at start
};

}  // namespace engine
