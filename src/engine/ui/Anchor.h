#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Widget;

// Keeps its object at one edge of the screen: the edge of its widget's box (or the object's
// position, without a widget) sits `offset` UI units inside the screen's edge. Stretched, the
// widget also spans the screen along that edge (a bar across the top or the bottom, a strip
// down a side), `inset` units short of each end. Unpinned, a stretched widget only spans the
// screen and keeps its own distance from the edge (a bar that slides away). It follows resizes
// and camera changes; the offset can change at run time.
class Anchor : public Component {
 public:
  enum class Edge { Left, Right, Bottom, Top };

  Edge edge = Edge::Bottom;
  bool pinned = true;
  float offset() const { return offset_; }
  void SetOffset(float offset);
  bool stretched() const { return stretch_; }
  void SetStretch(bool stretch, float inset = 0);

  // Places the object now.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }

 private:
  void Stretch(Widget& widget, Vec2 bottomLeft, Vec2 topRight) const;

  float offset_ = 0;
  bool stretch_ = false;
  float inset_ = 0;
};

}  // namespace engine
