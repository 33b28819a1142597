/*
 * Turns a collider's centre and size into a corner-based box, using the widget's box only when
 * both sizes are zero.
 */
#include "engine/ui/Collider.h"

#include "engine/ui/Widget.h"

namespace engine {

Rect Collider::localBox() const {
  if (size.x == 0 && size.y == 0) {
    if (auto* widget = object().GetComponent<Widget>()) return widget->localRect();
  }
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace engine
