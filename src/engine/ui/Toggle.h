#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Collider.h"

namespace engine {

class Widget;

// An on/off switch. A tap flips it, unless it only displays its value. Toggles sharing a
// non-zero group act as tabs: turning one on turns the others off, and a tap on the one that
// is on leaves it on. Its checkmark widget shows (alpha 1) while it is on.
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
  bool value_ = false;
};

}  // namespace engine
