/*
 * Keeps track of one focused control, moves it by keys, taps it on Enter and draws a ring round
 * it. Route works in a fixed order: it picks the topmost modal panel, drops a focus the latest
 * walk has no hit area for, hides the mark on a pointer press, and then handles the keys. The set
 * of controls comes from the hit areas of the DrawPass passed in, limited to the panel picked at
 * the start of the call. Changes of focus or mark gather in changed_ until TakeChanged reads them.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// A control is something a tap does something to. An area that fills the screen is a dialog's
// backdrop, not a control.
bool IsControl(const Collider& collider) {
  const Object& object = collider.object();
  // Tested first, so a backdrop that carries a button or a click listener is still left out.
  if (object.GetComponent<FillScreen>()) return false;
  if (auto* button = object.GetComponent<Button>(); button && button->enabled()) return true;
  if (auto* toggle = object.GetComponent<Toggle>(); toggle && toggle->enabled()) return true;
  auto* listener = object.GetComponent<EventListener>();
  return listener && listener->enabled() && (listener->onClick || listener->onPress);
}

const HitNode* NodeOf(const Collider* collider, const DrawPass& pass) {
  for (const HitNode& hit : pass.hits())
    if (hit.collider == collider) return &hit;
  return nullptr;
}

}  // namespace

void KeyboardFocus::Focus(Collider* collider) {
  // The same collider with its mark hidden gets past this test, so focusing it again brings the
  // mark back.
  if (collider == focused_ && shown_ == (collider != nullptr)) return;
  focused_ = collider;
  shown_ = collider != nullptr;
  changed_ = true;
}

std::vector<Collider*> KeyboardFocus::Controls(const DrawPass& pass) const {
  struct Placed {
    Collider* collider;
    Vec2 centre;  // screen pixels, y down
    float height;
  };
  std::vector<Placed> placed;
  for (const HitNode& hit : pass.hits()) {
    // Both tests must pass: a panel nested in the dialog at a higher depth stays reachable, while
    // one in its tree below the dialog's depth does not.
    if (topModal_ && (hit.panelDepth < topModal_->depth() || !hit.collider->object().IsChildOf(&topModal_->object())))
      continue;
    if (!IsControl(*hit.collider)) continue;
    const Rect box = hit.collider->localBox();
    // Two opposite corners are enough for the centre and the height; the height needs abs because
    // the transform may turn the y axis over.
    const Vec2 a = hit.toScreen.Apply({box.x, box.y}), b = hit.toScreen.Apply({box.x + box.w, box.y + box.h});
    placed.push_back({hit.collider, {(a.x + b.x) / 2, (a.y + b.y) / 2}, std::abs(b.y - a.y)});
  }
  // Reading order: rows from the top, each from the left. A control joins the row above when
  // its centre lies within half a height of the row's first one.
  std::sort(placed.begin(), placed.end(), [](const Placed& l, const Placed& r) { return l.centre.y < r.centre.y; });
  // Each row is measured from its first control, not from the previous one, so a staircase of
  // controls does not chain into one row. With heights of 40 the limit is 20: centres at 100 and
  // 110 share a row, and one at 125 starts the next although it is only 15 below the second.
  for (size_t start = 0; start < placed.size();) {
    size_t end = start + 1;
    while (end < placed.size() &&
           placed[end].centre.y - placed[start].centre.y < std::min(placed[end].height, placed[start].height) / 2)
      ++end;
    std::sort(placed.begin() + start, placed.begin() + end,
              [](const Placed& l, const Placed& r) { return l.centre.x < r.centre.x; });
    start = end;
  }
  std::vector<Collider*> controls;
  for (const Placed& p : placed) controls.push_back(p.collider);
  return controls;
}

// The walk wraps at both ends; adding the size keeps the remainder from going negative. Of three
// controls, -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
void KeyboardFocus::Step(const std::vector<Collider*>& controls, int direction) {
  if (controls.empty()) return;
  auto at = std::find(controls.begin(), controls.end(), focused_);
  int index = 0;
  // A focus outside the list, or none, enters at the first control going forwards and at the last
  // going backwards.
  if (at == controls.end()) index = direction > 0 ? 0 : int(controls.size()) - 1;
  else if (!shown_) index = int(at - controls.begin());  // the first key shows where it is
  else index = (int(at - controls.begin()) + direction + int(controls.size())) % int(controls.size());
  Focus(controls[index]);
  // Route compares walkedTo_ with the focus, so once Focus is called from elsewhere with another
  // collider, Enter outside a dialog is no longer taken.
  walked_ = true;
  walkedTo_ = controls[index];
  Object& object = controls[index]->object();
  if (Object* parent = object.parent())
    if (auto* view = parent->GetComponentInParent<ScrollView>()) {
      const Rect box = controls[index]->localBox();
      view->Reveal(object, {box.w, box.h});
    }
}

void KeyboardFocus::Route(const std::vector<KeyPress>& keys, const std::vector<InputEvent>& pointer,
                          const DrawPass& pass) {
  Panel* top = nullptr;
  // With equal depths the later modal in the list wins.
  for (const ModalNode& modal : pass.modals())
    if (!top || modal.depth >= top->depth()) top = modal.panel;
  if (top != topModal_) {
    topModal_ = top;
    // A focus already inside the new top panel is kept. When the last dialog closes, top is null
    // and the focus is left to the next test.
    if (focused_ && top && !focused_->object().IsChildOf(&top->object())) Focus(nullptr);
  }
  if (focused_ && !NodeOf(focused_, pass)) {
    focused_ = nullptr;
    changed_ = true;
  }
  for (const InputEvent& event : pointer)
    if (event.kind == InputEvent::Kind::PointerDown && shown_) {
      // Only the mark goes; focused_ stays, so the next step shows the mark there again before it
      // moves on.
      shown_ = false;
      changed_ = true;
    }
  for (const KeyPress& key : keys) {
    if (key.ctrl) continue;
    // With no dialog open the arrows and Enter belong to the game, except Enter on a control
    // that Tab reached.
    const bool enter = key.key == keycode::Return || key.key == keycode::KeypadEnter;
    if (!topModal_ && key.key != keycode::Tab && !(enter && walked_ && focused_ == walkedTo_)) continue;
    // Collected again for each key, because a tap from an earlier key in the same batch may have
    // disabled a control.
    std::vector<Collider*> controls = Controls(pass);
    switch (key.key) {
      case keycode::Tab: Step(controls, key.shift ? -1 : 1); break;
      case keycode::Down:
      case keycode::Right: Step(controls, 1); break;
      case keycode::Up:
      case keycode::Left: Step(controls, -1); break;
      case keycode::Return:
      case keycode::KeypadEnter:
        // A focused control that has since been disabled, or lies outside the open dialog, is not
        // tapped.
        if (focused_ && std::find(controls.begin(), controls.end(), focused_) != controls.end())
          InputRouter::Tap(focused_->object());
        break;
      default: break;
    }
  }
}

bool KeyboardFocus::TakeChanged() {
  bool changed = changed_;
  changed_ = false;
  return changed;
}

void KeyboardFocus::Mark(Backend& backend, const DrawPass& pass, DrawList& list) {
  if (!markShown()) return;
  const HitNode* node = NodeOf(focused_, pass);
  if (!node) return;
  // One white pixel, made at the first mark and then kept, is stretched and tinted for each side
  // of the rings.
  if (!white_) {
    const uint32_t pixel = 0xffffffff;
    white_ = backend.CreateTexture(1, 1, &pixel);
  }
  const Rect box = focused_->localBox();
  const Vec2 a = node->toScreen.Apply({box.x, box.y});
  const Vec2 b = node->toScreen.Apply({box.x + box.w, box.y + box.h});
  const Rect screen{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  // A dark band outside a bright one: one of the two stands out on any backdrop or panel.
  const float thick = std::max(3.f, screen.h / 40.f);
  // `out` is how far the outer edge lies beyond the area, and the band grows inwards from there.
  // At a height of 200 thick is 5: the dark ring covers 10 to 5 pixels outside and the bright one
  // 5 to 0, so neither covers the control.
  auto ring = [&](float out, float width, Color color) {
    const Rect r{screen.x - out, screen.y - out, screen.w + 2 * out, screen.h + 2 * out};
    list.items.push_back({white_, {}, {r.x, r.y, r.w, width}, color, 0, {}});
    list.items.push_back({white_, {}, {r.x, r.y + r.h - width, r.w, width}, color, 0, {}});
    list.items.push_back({white_, {}, {r.x, r.y, width, r.h}, color, 0, {}});
    list.items.push_back({white_, {}, {r.x + r.w - width, r.y, width, r.h}, color, 0, {}});
  };
  ring(2 * thick, thick, Color{0.05f, 0.05f, 0.1f, 0.9f});
  ring(thick, thick, Color::FromRgb(0xffc21a));
}

}  // namespace engine
