#include "engine/ui/Anchor.h"

#include "engine/core/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace engine {

void Anchor::SetOffset(float offset) {
  if (offset == offset_) return;
  offset_ = offset;
  Apply();
}

void Anchor::Apply() {
  Object* parent = object().parent();
  if (!parent || !UISystem::current()) return;
  // The screen's edge in the parent's units.
  Affine parentToScreen = UISystem::ObjectToScreen(*parent);
  Affine toParent = parentToScreen.Inverse();
  Size screen = Screen::size();
  float w = static_cast<float>(screen.w), h = static_cast<float>(screen.h);
  Vec2 bottomLeft = toParent.Apply({0, h}), topRight = toParent.Apply({w, 0});

  // Where the anchored edge of the box lies from the object's position, in the parent's units.
  Rect box{0, 0, 0, 0};
  if (auto* widget = object().GetComponent<Widget>()) box = widget->localRect();
  Vec3 scale = object().localScale;
  Vec3 p = object().localPosition;
  switch (edge) {
    case Edge::Left: p.x = bottomLeft.x + offset_ - box.x * scale.x; break;
    case Edge::Right: p.x = topRight.x - offset_ - (box.x + box.w) * scale.x; break;
    case Edge::Bottom: p.y = bottomLeft.y + offset_ - box.y * scale.y; break;
    case Edge::Top: p.y = topRight.y - offset_ - (box.y + box.h) * scale.y; break;
  }
  if (p == object().localPosition) return;
  object().localPosition = p;
  UISystem::Invalidate();
}

}  // namespace engine
