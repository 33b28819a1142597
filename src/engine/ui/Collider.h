#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UIComponent.h"

namespace engine {

// A hit area: a box in its object's local units. A zero size takes the box of the widget on the
// same object. Only an enabled collider on an object active in the hierarchy is ever hit.
class Collider : public UIComponent {
 public:
  Collider() : UIComponent(Kind::Collider) {}
  Collider(Vec2 center, Vec2 size) : UIComponent(Kind::Collider), center(center), size(size) {}

  Vec2 center;
  Vec2 size;

  // The box in local units, after the widget fallback.
  Rect localBox() const;
};

// Receives pointer events for the object it is on, when that object's collider is hit.
// Components that react to taps and drags (buttons, toggles, event listeners, scroll views)
// implement it. Drag deltas are screen pixels with x to the right and y up.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void OnPointerPress(bool pressed) {}
  virtual void OnPointerTap() {}
  virtual void OnPointerDragStart() {}
  virtual void OnPointerDrag(Vec2 delta) {}
  virtual void OnPointerDragEnd() {}
  virtual void OnPointerHover(bool over) {}
};

}  // namespace engine
