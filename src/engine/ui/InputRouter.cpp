/*
 * Turns raw pointer events into presses, taps, drags and hovers on the objects whose colliders
 * they hit. Route first drops targets that are missing from the draw pass's hit list, then sends
 * each event to Down, Move or Up. Down opens a gesture per pointer and fixes its target, Move may
 * turn it into a drag, and Up closes it. Hover follows pointer 0 while it has no gesture.
 * Coordinates are screen pixels, resolved against the last walk.
 */
#include "engine/ui/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// Calls `call` on every enabled pointer target of `object`, gathered first so that a handler
// may add components.
template <class Call>
void Dispatch(Object& object, Call call) {
  std::vector<PointerTarget*> targets;
  for (auto& component : object.components())
    if (component->enabled())
      if (auto* target = dynamic_cast<PointerTarget*>(component.get())) targets.push_back(target);
  for (auto* target : targets) call(*target);
}

// The scroll view that holds `object`, when it is not on the object itself.
ScrollView* HoldingScrollView(Object& object) {
  // The search starts at the parent because Dispatch already reaches a view on the object itself,
  // which would otherwise get each drag twice.
  Object* parent = object.parent();
  auto* view = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
  return view && view->isActiveAndEnabled() ? view : nullptr;
}

bool Alive(const Collider* collider, const DrawPass& pass) {
  // Only addresses are compared, so the collider is not dereferenced before it is found in the
  // list.
  const auto& hits = pass.hits();
  return collider && std::any_of(hits.begin(), hits.end(), [&](const HitNode& h) { return h.collider == collider; });
}

// Screen pixels (y down) to a drag delta (y up).
Vec2 Delta(Vec2 from, Vec2 to) { return {to.x - from.x, from.y - to.y}; }

}  // namespace

void InputRouter::Tap(Object& object) {
  // Targets are gathered anew for each step, so a component disabled by its press handler does not
  // get the tap.
  Dispatch(object, [](PointerTarget& t) { t.OnPointerPress(true); });
  Dispatch(object, [](PointerTarget& t) { t.OnPointerPress(false); });
  Dispatch(object, [](PointerTarget& t) { t.OnPointerTap(); });
}

Collider* InputRouter::HitTest(Vec2 pixel, const DrawPass& pass) {
  sorted_.clear();
  for (const auto& hit : pass.hits()) sorted_.push_back(&hit);
  // This is the reverse of the drawing order: highest panel depth, then highest depth, then latest
  // in the tree, so the front collider is tried first.
  std::sort(sorted_.begin(), sorted_.end(), [](const HitNode* l, const HitNode* r) {
    if (l->panelDepth != r->panelDepth) return l->panelDepth > r->panelDepth;
    if (l->depth != r->depth) return l->depth > r->depth;
    return l->order > r->order;
  });
  for (const HitNode* hit : sorted_) {
    if (hit->clip.w > 0 && !hit->clip.Contains(pixel)) continue;
    // The pixel is taken back into the collider's local units, so turned and scaled boxes are
    // tested exactly.
    if (!hit->collider->localBox().Contains(hit->toScreen.Inverse().Apply(pixel))) continue;
    for (const auto& modal : pass.modals())
      if (hit->panelDepth <= modal.depth && !hit->collider->object().IsChildOf(&modal.panel->object()))
        return nullptr;
    return hit->collider;
  }
  return nullptr;
}

InputRouter::Gesture* InputRouter::Find(int pointer) {
  for (auto& g : gestures_)
    if (g.pointer == pointer) return &g;
  return nullptr;
}

void InputRouter::Route(const std::vector<InputEvent>& events, const DrawPass& pass) {
  if (hovered_ && !Alive(hovered_, pass)) hovered_ = nullptr;
  // The gesture stays without a target until its pointer goes up, so later moves are neither
  // delivered nor taken for hovering.
  for (auto& g : gestures_)
    if (!Alive(g.target, pass)) g.target = nullptr;
  for (const auto& event : events) {
    switch (event.kind) {
      case InputEvent::Kind::PointerDown: Down(event, pass); break;
      case InputEvent::Kind::PointerMove: Move(event, pass); break;
      case InputEvent::Kind::PointerUp: Up(event, pass); break;
      default: break;
    }
  }
}

void InputRouter::Down(const InputEvent& event, const DrawPass& pass) {
  Gesture* g = Find(event.pointer);
  // A second down for the same pointer reuses its entry and starts the gesture over.
  if (!g) g = &gestures_.emplace_back();
  *g = Gesture{event.pointer, HitTest(event.position, pass), event.position, event.position, false};
  // A point far off the screen hits nothing, which ends the current hover while the pointer is
  // pressed.
  if (event.pointer == 0) Hover({-1e9f, -1e9f}, pass);
  if (g->target) Dispatch(g->target->object(), [](PointerTarget& t) { t.OnPointerPress(true); });
}

void InputRouter::Move(const InputEvent& event, const DrawPass& pass) {
  Gesture* g = Find(event.pointer);
  if (!g) {
    if (event.pointer == 0) Hover(event.position, pass);
    return;
  }
  if (!g->target) return;
  Object& object = g->target->object();
  ScrollView* view = HoldingScrollView(object);
  if (!g->dragging) {
    Vec2 moved = event.position - g->start;
    // Movement within the slop leaves the gesture a tap. It is measured from the start, so small
    // steps add up.
    if (std::hypot(moved.x, moved.y) <= kDragSlop) return;
    g->dragging = true;
    Dispatch(object, [](PointerTarget& t) { t.OnPointerDragStart(); });
    if (view) view->OnPointerDragStart();
    // The first delta covers the whole way from the press: from (100, 100) to (100, 130) it is (0,
    // -30), as y is flipped.
    g->last = g->start;
  }
  Vec2 delta = Delta(g->last, event.position);
  g->last = event.position;
  // A drag handler may deactivate the object; the rest of the gesture then goes nowhere.
  Dispatch(object, [&](PointerTarget& t) { t.OnPointerDrag(delta); });
  if (view) view->OnPointerDrag(delta);
}

void InputRouter::Up(const InputEvent& event, const DrawPass& pass) {
  Gesture* g = Find(event.pointer);
  if (!g) return;
  // Erasing invalidates g, so the gesture is copied first. It is gone before the handlers run, and
  // the hover below sees a released pointer.
  Gesture gesture = *g;
  gestures_.erase(gestures_.begin() + (g - gestures_.data()));
  if (!gesture.target) return;
  Object& object = gesture.target->object();
  Dispatch(object, [](PointerTarget& t) { t.OnPointerPress(false); });
  if (gesture.dragging) {
    Dispatch(object, [](PointerTarget& t) { t.OnPointerDragEnd(); });
    if (ScrollView* view = HoldingScrollView(object)) view->OnPointerDragEnd();
  } else {
    // The release point is not hit-tested: the tap goes to the object that was pressed.
    Dispatch(object, [](PointerTarget& t) { t.OnPointerTap(); });
  }
  if (event.pointer == 0) Hover(event.position, pass);
}

void InputRouter::Hover(Vec2 pixel, const DrawPass& pass) {
  Collider* over = HitTest(pixel, pass);
  // Handlers hear only of changes, and the old object is told of the leave before the new one of
  // the enter.
  if (over == hovered_) return;
  if (hovered_) Dispatch(hovered_->object(), [](PointerTarget& t) { t.OnPointerHover(false); });
  hovered_ = over;
  if (hovered_) Dispatch(hovered_->object(), [](PointerTarget& t) { t.OnPointerHover(true); });
}

}  // namespace engine
