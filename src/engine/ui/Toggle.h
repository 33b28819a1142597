#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Collider.h"

namespace engine {

class Widget;

// An on/off switch. A tap flips it, unless it only displays its value. Toggles sharing a
// non-zero group under the same panel act as tabs: turning one on turns the others off, and a
// tap on the one that is on leaves it on. A group never reaches past its nearest panel, so each
// copy of a screen (each with its own panel) keeps its own tabs. Its checkmark widget shows
// (alpha 1) while it is on.
class Toggle : public Component, public PointerTarget {
 public:
  int group = 0;
  bool interactive = true;  // false: taps leave it as it is
  Widget* checkmark = nullptr;
  Callbacks<bool> onChange;  // after every change of value

  bool value() const { return value_; }
  void SetValue(bool value);

  void OnPointerTap() override;

 protected:
  void OnStart() override { Show(); }

 private:
  void Show();
  // The nearest panel at or above the toggle: the reach of its group (null: the whole scene).
  const Object* GroupScope() const;
  bool value_ = false;
};

}  // namespace engine
