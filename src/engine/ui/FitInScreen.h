#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Shrinks its object, never grows it, so that a box of `size` UI units around it stays inside
// what the screen shows with `margin` units to spare on every side: a tall dialog on a flat
// landscape screen. It follows resizes. The object sits at the centre, under the UI root's tree.
class FitInScreen : public Component {
 public:
  Vec2 size;
  float margin = 20;

  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }
};

}  // namespace engine
