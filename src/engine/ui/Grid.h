#pragma once

#include "engine/core/Object.h"

namespace engine {

// Lays its active children out in cells, in the order of their names ("00", "01", …): left to
// right, then downwards, `columns` to a row (0: one row). The first cell sits at the object's
// origin.
class Grid : public Component {
 public:
  float cellWidth = 100;
  float cellHeight = 100;
  int columns = 0;

  // Places the children now.
  void Reposition();

 protected:
  void OnStart() override { Reposition(); }
};

}  // namespace engine
