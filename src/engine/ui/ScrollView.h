#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UIComponent.h"

namespace engine {

// A window onto a longer list: it clips everything under its object to its box, moves its
// content along one axis with the drags of any hit area inside it, keeps gliding after a
// release, and springs back when dragged past either end. Give it a collider of its own so
// that drags between the items scroll too.
class ScrollView : public UIComponent, public PointerTarget {
 public:
  enum class Axis { Horizontal, Vertical };

  ScrollView() : UIComponent(Kind::ScrollView) {}

  Axis axis = Axis::Vertical;
  Vec2 center;           // the visible box, in the object's local units
  Vec2 size{100, 100};
  Object* content = nullptr;  // what moves; the first child when unset

  Rect viewRect() const { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }
  // Puts the content's first item at the start of the box (top, or left) and stops it.
  void ResetPosition();
  // How far the content reaches on past the box's far end (bottom, or right), in local
  // units: 0 once it is scrolled to the end or fits.
  float AfterEnd() const;

  // Scrolls, within the ends, until `item` (a box of `size` local units round its origin,
  // somewhere under the content) lies inside the box; an item already inside stays put.
  void Reveal(const Object& item, Vec2 size);

  void OnPointerDragStart() override;
  void OnPointerDrag(Vec2 delta) override;
  void OnPointerDragEnd() override;

 protected:
  void OnFrame() override;

 private:
  struct Range {
    float min = 0, max = 0, start = 0;
  };
  Object* Content() const;
  Range range() const;  // where the content may rest along the axis
  float position() const;
  void SetPosition(float value);

  bool dragging_ = false;
  bool springing_ = false;
  float velocity_ = 0;  // local units per second along the axis
  float frameMove_ = 0;
};

}  // namespace engine
