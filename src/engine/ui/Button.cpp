/*
 * Turns pointer events into a state, and the state into a tint or a click. The target's colour is
 * taken once at start and each tint is computed from it, so tints do not build up, but a colour
 * set on the widget later is lost at the next state change.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Widget.h"

namespace engine {

namespace {

Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

Widget* Button::Target() { return target ? target : object().GetComponent<Widget>(); }

void Button::OnStart() {
  if (Widget* w = Target()) {
    base_ = w->color();
    hasBase_ = true;
  }
  Tint();
}

void Button::SetState(int state) {
  if (state == state_) return;
  state_ = state;
  Tint();
}

void Button::SetInteractive(bool interactive) {
  SetEnabled(interactive);
  SetState(interactive ? Normal : Disabled);
}

void Button::Tint() {
  Widget* w = Target();
  // A state set before start is only remembered; OnStart tints once the base is known.
  if (!w || !hasBase_) return;
  switch (state_) {
    case Hover: w->SetColor({base_.r + (1 - base_.r) * 0.15f, base_.g + (1 - base_.g) * 0.15f, base_.b + (1 - base_.b) * 0.15f, base_.a}); break;
    case Pressed: w->SetColor(Scale(base_, 0.8f)); break;
    case Disabled: w->SetColor({base_.r * 0.6f, base_.g * 0.6f, base_.b * 0.6f, base_.a * 0.7f}); break;
    default: w->SetColor(base_); break;
  }
}

void Button::OnPointerPress(bool pressed) {
  if (state_ != Disabled) SetState(pressed ? Pressed : Normal);
}

void Button::OnPointerTap() {
  if (state_ != Disabled) onClick.Invoke();
}

void Button::OnPointerHover(bool over) {
  // Hovering does not replace the pressed look; the release does.
  if (state_ != Disabled && state_ != Pressed) SetState(over ? Hover : Normal);
}

}  // namespace engine
