#include "engine/ui/Anchor.h"

#include <algorithm>
#include <cmath>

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

void Anchor::SetStretch(bool stretch, float inset) {
  if (stretch == stretch_ && inset == inset_) return;
  stretch_ = stretch;
  inset_ = inset;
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

  Vec3 scale = object().localScale;
  Vec3 p = object().localPosition;
  auto* widget = object().GetComponent<Widget>();
  if (stretch_ && widget) Stretch(*widget, bottomLeft, topRight);

  // Where the anchored edge of the box lies from the object's position, in the parent's units.
  Rect box{0, 0, 0, 0};
  if (widget) box = widget->localRect();
  const bool place = pinned || !stretch_ || !widget;
  if (place) {
    switch (edge) {
      case Edge::Left: p.x = bottomLeft.x + offset_ - box.x * scale.x; break;
      case Edge::Right: p.x = topRight.x - offset_ - (box.x + box.w) * scale.x; break;
      case Edge::Bottom: p.y = bottomLeft.y + offset_ - box.y * scale.y; break;
      case Edge::Top: p.y = topRight.y - offset_ - (box.y + box.h) * scale.y; break;
    }
  }
  if (stretch_ && widget) {
    // Centred along the edge, so the box reaches both ends.
    if (edge == Edge::Top || edge == Edge::Bottom)
      p.x = (bottomLeft.x + topRight.x) / 2 - (box.x + box.w / 2) * scale.x;
    else
      p.y = (bottomLeft.y + topRight.y) / 2 - (box.y + box.h / 2) * scale.y;
  }
  if (p == object().localPosition) return;
  object().localPosition = p;
  UISystem::Invalidate();
}

void Anchor::Stretch(Widget& widget, Vec2 bottomLeft, Vec2 topRight) const {
  const Vec3 scale = object().localScale;
  // Whole units, rounded up, so the ends of the screen are always covered.
  if (edge == Edge::Top || edge == Edge::Bottom) {
    const float across = (topRight.x - bottomLeft.x - 2 * inset_) / scale.x;
    widget.SetWidth(std::max(0, static_cast<int>(std::ceil(across))));
  } else {
    const float along = (topRight.y - bottomLeft.y - 2 * inset_) / scale.y;
    widget.SetHeight(std::max(0, static_cast<int>(std::ceil(along))));
  }
}

}  // namespace engine
