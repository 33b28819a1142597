/*
 * Scrolls by writing one coordinate of the content's local position, within a range measured
 * afresh from the widgets under it, so a list that grows or shrinks needs no notice. Drag
 * callbacks move the content at once and add up the distance; OnFrame turns that into a speed
 * while the drag lasts, then glides and springs after the release. ResetPosition and Reveal cancel
 * such motion when they place the content.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

constexpr float kDecayPerSecond = 0.02f;  // share of the glide speed left after one second
constexpr float kSpringRate = 14;         // how fast an overshoot closes, per second
constexpr float kStopSpeed = 5;           // units per second under which a glide ends

// Grows `bounds` by every active widget under `object`, in the coordinates of `toParent`.
void AddBounds(const Object& object, const Affine& toParent, bool& any, Rect& bounds) {
  // Starts at the children, so a widget on the content object itself does not count. An inactive
  // child drops its whole subtree; a disabled widget drops only its own box.
  for (const Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    Affine m = toParent * Affine::Local(*child);
    for (auto& component : child->components()) {
      auto* widget = dynamic_cast<const Widget*>(component.get());
      if (!widget || !widget->enabled()) continue;
      Rect r = widget->localRect();
      for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}}) {
        Vec2 p = m.Apply(corner);
        if (!any) {
          bounds = {p.x, p.y, 0, 0};
          any = true;
          continue;
        }
        float x1 = std::max(bounds.x + bounds.w, p.x), y1 = std::max(bounds.y + bounds.h, p.y);
        bounds.x = std::min(bounds.x, p.x);
        bounds.y = std::min(bounds.y, p.y);
        bounds.w = x1 - bounds.x;
        bounds.h = y1 - bounds.y;
      }
    }
    AddBounds(*child, m, any, bounds);
  }
}

}  // namespace

Object* ScrollView::Content() const {
  if (content) return content;
  return object().children().empty() ? nullptr : object().children().front();
}

float ScrollView::position() const {
  Object* c = Content();
  if (!c) return 0;
  return axis == Axis::Vertical ? c->localPosition.y : c->localPosition.x;
}

void ScrollView::SetPosition(float value) {
  Object* c = Content();
  if (!c) return;
  float& p = axis == Axis::Vertical ? c->localPosition.y : c->localPosition.x;
  p = value;
}

ScrollView::Range ScrollView::range() const {
  Object* c = Content();
  Range r;
  if (!c) return r;
  bool any = false;
  Rect bounds;
  AddBounds(*c, Affine{}, any, bounds);  // in the content's own units
  Vec2 s{c->localScale.x, c->localScale.y};
  Rect view = viewRect();
  if (axis == Axis::Vertical) {
    // The content rises to show what lies below its top.
    float top = bounds.y + bounds.h;
    // With a box from -50 to 50 and content from -300 to 0 at scale 1, the start is 50 and the end
    // is -50 + 300 = 250. Content only 60 tall would end at 10, so the max raises that to 50 and
    // pins a short list to its start.
    r.start = r.min = view.y + view.h - top * s.y;
    r.max = std::max(r.min, view.y - bounds.y * s.y);
  } else {
    r.start = r.max = view.x - bounds.x * s.x;
    r.min = std::min(r.max, view.x + view.w - (bounds.x + bounds.w) * s.x);
  }
  return r;
}

float ScrollView::AfterEnd() const {
  const Range r = range();
  return std::max(0.f, axis == Axis::Vertical ? r.max - position() : position() - r.min);
}

void ScrollView::ResetPosition() {
  velocity_ = 0;
  springing_ = false;
  SetPosition(range().start);
}

void ScrollView::Reveal(const Object& item, Vec2 size) {
  Object* c = Content();
  if (!c || !item.IsChildOf(c)) return;
  Affine toView;  // the item's units to the scroll view's
  // The content's own position is part of this chain, so the move found below is in the units
  // SetPosition takes.
  for (const Object* o = &item; o && o != &object(); o = o->parent()) toView = Affine::Local(*o) * toView;
  const Vec2 lo = toView.Apply({-size.x / 2, -size.y / 2}), hi = toView.Apply({size.x / 2, size.y / 2});
  const Rect view = viewRect();
  const bool vertical = axis == Axis::Vertical;
  const float low = vertical ? std::min(lo.y, hi.y) : std::min(lo.x, hi.x);
  const float high = vertical ? std::max(lo.y, hi.y) : std::max(lo.x, hi.x);
  const float viewLow = vertical ? view.y : view.x, viewHigh = viewLow + (vertical ? view.h : view.w);
  float move = 0;
  if (high > viewHigh) move = viewHigh - high;
  // Tested last, so the low edge wins when the item is larger than the box.
  if (low + move < viewLow) move = viewLow - low;
  if (move == 0) return;
  const Range r = range();
  velocity_ = 0;
  springing_ = false;
  SetPosition(std::clamp(position() + move, r.min, r.max));
  UISystem::Invalidate();
}

void ScrollView::OnPointerDragStart() {
  dragging_ = true;
  springing_ = false;
  velocity_ = 0;
  frameMove_ = 0;
}

void ScrollView::OnPointerDrag(Vec2 delta) {
  if (!dragging_) return;
  // Turns screen pixels into local units: at scale 2, a 10 pixel drag moves 5 units. The floor
  // prevents a division by zero.
  float perPixel = 1 / std::max(1e-6f, UISystem::ObjectToScreen(object()).ScaleX());
  float move = (axis == Axis::Vertical ? delta.y : delta.x) * perPixel;
  Range r = range();
  float p = position();
  // Past either end the content follows the finger at half speed.
  if (p < r.min || p > r.max) move *= 0.5f;
  SetPosition(p + move);
  frameMove_ += move;
}

void ScrollView::OnPointerDragEnd() {
  dragging_ = false;
  // Keeps OnFrame working even at zero speed, so content released past an end still returns.
  springing_ = true;
}

void ScrollView::OnFrame() {
  float dt = Time::deltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    // Averages the old speed with this frame's: 10 units in 0.02 s from rest gives 250. A finger
    // held still halves it each frame, so a pause before release takes away the glide.
    velocity_ = 0.5f * velocity_ + 0.5f * frameMove_ / dt;
    frameMove_ = 0;
    return;
  }
  if (!springing_ && velocity_ == 0) return;
  Range r = range();
  float p = position();
  if (p >= r.min && p <= r.max && velocity_ != 0) {
    p += velocity_ * dt;
    // The power makes the decay independent of frame rate: half a second leaves about 14% of the
    // speed.
    velocity_ *= std::pow(kDecayPerSecond, dt);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
  }
  float target = std::clamp(p, r.min, r.max);
  if (p != target) {
    velocity_ = 0;
    // At 0.05 s a frame, an overshoot of 10 units shrinks to about 5. The exponential only
    // approaches the end, so the last half unit snaps.
    p = target + (p - target) * std::exp(-kSpringRate * dt);
    if (std::fabs(p - target) < 0.5f) p = target;
  }
  SetPosition(p);
  springing_ = p != target || velocity_ != 0;
}

}  // namespace engine
