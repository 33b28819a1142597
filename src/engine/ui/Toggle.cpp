/*
 * Taps and code both change the value through SetValue, which updates the checkmark, clears the
 * rest of the group and only then tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine {

void Toggle::Show() {
  if (checkmark) checkmark->SetAlpha(value_ ? 1.f : 0.f);
}

void Toggle::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Show();
  if (value_ && group != 0) {
    const Object* scope = GroupScope();
    // Each nested call passes false and so skips this block; the others' onChange runs before this
    // toggle's own.
    for (Toggle* other : SceneManager::FindAll<Toggle>(true))
      if (other != this && other->group == group && other->GroupScope() == scope) other->SetValue(false);
  }
  onChange.Invoke(value_);
}

const Object* Toggle::GroupScope() const {
  const Panel* panel = object().GetComponentInParent<Panel>();
  return panel ? &panel->object() : nullptr;
}

void Toggle::OnPointerTap() {
  if (!interactive || (group != 0 && value_)) return;
  SetValue(!value_);
}

}  // namespace engine
