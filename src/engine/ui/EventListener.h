#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Collider.h"

namespace engine {

// Tap, press and drag callbacks for any object with a collider. Each handler learns which
// object was hit. Drag deltas are screen pixels, x to the right and y up.
class EventListener : public Component, public PointerTarget {
 public:
  // The object's listener, added on first use.
  static EventListener& Get(Object& object);

  std::function<void(Object&)> onClick;
  std::function<void(Object&, bool pressed)> onPress;
  std::function<void(Object&)> onDragStart;
  std::function<void(Object&, Vec2 delta)> onDrag;
  std::function<void(Object&)> onDragEnd;

  void OnPointerPress(bool pressed) override;
  void OnPointerTap() override;
  void OnPointerDragStart() override;
  void OnPointerDrag(Vec2 delta) override;
  void OnPointerDragEnd() override;
};

}  // namespace engine
