#include "engine/ui/EventListener.h"

namespace engine {

EventListener& EventListener::Get(Object& object) {
  if (auto* listener = object.GetComponent<EventListener>()) return *listener;
  return *object.AddComponent<EventListener>();
}

// Each handler is called through a copy, so that it may replace itself.
void EventListener::OnPointerPress(bool pressed) {
  if (auto handler = onPress) handler(object(), pressed);
}

void EventListener::OnPointerTap() {
  if (auto handler = onClick) handler(object());
}

void EventListener::OnPointerDragStart() {
  if (auto handler = onDragStart) handler(object());
}

void EventListener::OnPointerDrag(Vec2 delta) {
  if (auto handler = onDrag) handler(object(), delta);
}

void EventListener::OnPointerDragEnd() {
  if (auto handler = onDragEnd) handler(object());
}

}  // namespace engine
