/*
 * Places the active children in rows and columns once per call, so children added or renamed later
 * need another Reposition.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UISystem.h"

namespace engine {

void Grid::Reposition() {
  std::vector<Object*> cells;
  for (Object* child : object().children())
    if (child->activeSelf()) cells.push_back(child);
  // Names compare as text, so "10" sorts before "2"; equal names keep their child order.
  std::stable_sort(cells.begin(), cells.end(), [](Object* l, Object* r) { return l->name() < r->name(); });
  for (size_t i = 0; i < cells.size(); ++i) {
    // With 3 columns and 100-unit cells, index 4 gives column 1, row 1, placed at (100, -100). The
    // z value is left as it was.
    int column = columns > 0 ? static_cast<int>(i) % columns : static_cast<int>(i);
    int row = columns > 0 ? static_cast<int>(i) / columns : 0;
    Vec3& p = cells[i]->localPosition;
    p.x = column * cellWidth;
    p.y = -row * cellHeight;
  }
  UISystem::Invalidate();
}

}  // namespace engine
