#pragma once

#include "engine/core/Object.h"

namespace engine {

// Keeps its object at one edge of the screen: the edge of its widget's box (or the object's
// position, without a widget) sits `offset` UI units inside the screen's edge. It follows
// resizes and camera changes; the offset can change at run time.
class Anchor : public Component {
 public:
  enum class Edge { Left, Right, Bottom, Top };

  Edge edge = Edge::Bottom;
  float offset() const { return offset_; }
  void SetOffset(float offset);

  // Places the object now.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }

 private:
  float offset_ = 0;
};

}  // namespace engine
