/*
 * Flattens the object trees under the UI roots into lists of widgets, hit areas and modal panels,
 * then turns the widgets into draw items. Stale tells whether the last walk still matches the
 * tree, the screen and the watched transforms; Walk refills the lists through the recursive Visit;
 * Build sorts the widgets and has each emit its quads through DrawContext. Build reads what the
 * last Walk left, so Walk has to come first.
 */
#include "engine/ui/DrawPass.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/World.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// The screen box that holds `local` under `toScreen`.
Rect ScreenBounds(const Affine& toScreen, Rect local) {
  // All four corners are needed: under a rotation, any of them may hold an extreme of the box.
  Vec2 corners[] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x + local.w, local.y}),
                    toScreen.Apply({local.x, local.y + local.h}),
                    toScreen.Apply({local.x + local.w, local.y + local.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 c : corners) {
    x0 = std::fmin(x0, c.x), x1 = std::fmax(x1, c.x);
    y0 = std::fmin(y0, c.y), y1 = std::fmax(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void DrawContext::Quad(const WidgetNode& node, Rect local, TextureId texture, Rect src, Color color) const {
  if (!texture || local.w == 0 || local.h == 0) return;
  const Affine& m = node.toScreen;
  Vec2 centre = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
  float w = local.w * m.ScaleX(), h = local.h * m.ScaleY();
  float rotation = std::atan2(m.c, m.a) * 180 / 3.14159265358979f;
  Rect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  if (std::fabs(rotation) < 0.01f) {
    // Unturned art lands on whole pixels, edge by edge, so that adjacent pieces never gap.
    float x0 = std::round(dst.x), y0 = std::round(dst.y);
    // Both edges are rounded, not the width. A piece from 10.4 to 20.6 becomes 10 to 21, meeting a
    // neighbour that starts at 20.6; rounding its width of 10.2 to 10 would end it at 20 and leave
    // a gap.
    dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    rotation = 0;
  }
  if (dst.w <= 0 || dst.h <= 0) return;
  // A turned quad skips this test, since dst is then not the area it covers; its clip still goes
  // into the item.
  if (node.clip.w > 0 && rotation == 0) {
    Rect seen = Intersect(dst, node.clip);
    if (seen.w <= 0 || seen.h <= 0) return;
  }
  color.a *= node.alpha;
  if (color.a <= 0) return;
  items.push_back({texture, src, dst, color, rotation, node.clip});
}

Affine DrawPass::ScreenMapping(Size screen, float orthographicSize) {
  // On 1080 × 2340 with size 1.21875, s is 2340 / 2.4375 = 960 pixels per unit. World y points up
  // and screen y down, hence -s: the point (0, 1) lands at (540, 1170 - 960 = 210).
  float s = screen.h / (2 * orthographicSize);
  return {s, 0, 0, -s, screen.w / 2.f, screen.h / 2.f};
}

bool DrawPass::Seen::Holds() const {
  return object->localPosition == position && object->localScale == scale && object->localRotation == rotation;
}

void DrawPass::Watch(const Object& object) {
  seen_.push_back({&object, object.localPosition, object.localScale, object.localRotation});
}

bool DrawPass::Stale(Size screen, float orthographicSize) const {
  // The version first: while it holds, every object seen is still alive.
  if (!walked_ || World::structureVersion() != structureVersion_ || screen != screen_ ||
      orthographicSize != orthographicSize_)
    return true;
  for (const Seen& seen : seen_)
    if (!seen.Holds()) return true;
  for (const SeenView& seen : seenViews_)
    if (seen.view->viewRect() != seen.box) return true;
  return false;
}

bool DrawPass::Walk(const std::vector<UIRoot*>& roots, Size screen, float orthographicSize) {
  std::swap(widgets_, previous_);
  widgets_.clear();
  hits_.clear();
  modals_.clear();
  seen_.clear();
  seenViews_.clear();
  walked_ = true;
  ++walks_;
  structureVersion_ = World::structureVersion();
  screen_ = screen;
  orthographicSize_ = orthographicSize;
  order_ = 0;
  Affine mapping = ScreenMapping(screen, orthographicSize);
  for (UIRoot* root : roots) {
    Object& object = root->object();
    // Visit checks only activeSelf, so a root under an inactive ancestor has to be ruled out here.
    if (!object.activeInHierarchy()) continue;
    Affine parent = mapping;
    Affine world;
    // Goes outwards from the nearest ancestor, multiplying each on the left to get grandparent *
    // parent. Ancestors are watched too, so that moving one makes the walk stale.
    for (const Object* o = object.parent(); o; o = o->parent()) {
      world = Affine::Local(*o) * world;
      Watch(*o);
    }
    parent = parent * world;
    Inherited inherited;
    inherited.pixelsPerUnit = (parent * Affine::Local(object)).ScaleX();
    Visit(object, parent, inherited);
  }
  // Hit areas and modals are refreshed but not compared, so a change in them alone returns false.
  return widgets_ != previous_;
}

void DrawPass::Visit(Object& object, const Affine& parent, Inherited inherited) {
  if (!object.activeSelf() || object.destroyed()) return;
  Watch(object);
  Affine m = parent * Affine::Local(object);
  Inherited below = inherited;
  const ScrollView* view = nullptr;
  int widgetDepth = 0;
  bool hasWidget = false;

  // One cast per component; panels come first, as they order and fade their object's widgets.
  UIComponent* found[16];
  size_t count = 0;
  for (auto& component : object.components()) {
    auto* ui = dynamic_cast<UIComponent*>(component.get());
    if (!ui || !ui->enabled()) continue;
    if (count < std::size(found)) found[count++] = ui;
    switch (ui->uiKind()) {
      case UIComponent::Kind::Panel: {
        auto* panel = static_cast<Panel*>(ui);
        inherited.panelDepth = below.panelDepth = panel->depth();
        inherited.alpha = below.alpha = inherited.alpha * panel->alpha();
        if (panel->modal()) modals_.push_back({panel, panel->depth()});
        break;
      }
      case UIComponent::Kind::ScrollView: view = static_cast<ScrollView*>(ui); break;
      case UIComponent::Kind::Widget: {
        auto* widget = static_cast<Widget*>(ui);
        // The first widget sets the depth outright, so negative depths survive: -5 and -3 give -3,
        // not 0. The object's colliders take this depth.
        widgetDepth = hasWidget ? std::max(widgetDepth, widget->depth()) : widget->depth();
        hasWidget = true;
        break;
      }
      default: break;
    }
  }

  bool firstWidget = true;
  auto record = [&](UIComponent* ui) {
    if (ui->uiKind() == UIComponent::Kind::Widget) {
      auto* widget = static_cast<Widget*>(ui);
      widgets_.push_back({widget, m, inherited.clip, inherited.alpha, inherited.pixelsPerUnit, inherited.panelDepth,
                          widget->depth(), order_++});
      // A node's alpha is only what comes from above, without the widget's own. Children are faded
      // by the object's first enabled widget and not by further ones on it.
      if (firstWidget) below.alpha *= widget->alpha();
      firstWidget = false;
    } else if (ui->uiKind() == UIComponent::Kind::Collider) {
      hits_.push_back({static_cast<Collider*>(ui), m, inherited.clip, inherited.panelDepth, widgetDepth, order_++});
    }
  };
  // A full array may have left components out, so 16 or more enabled UI components take the path
  // that casts them again.
  if (count < std::size(found)) {
    for (size_t i = 0; i < count; ++i) record(found[i]);
  } else {
    for (auto& component : object.components())
      if (auto* ui = dynamic_cast<UIComponent*>(component.get()); ui && ui->enabled()) record(ui);
  }

  if (view) {
    seenViews_.push_back({view, view->viewRect()});
    Rect box = ScreenBounds(m, view->viewRect());
    // A clip width of 0 stands for no clip, so an empty intersection must end the visit: handed
    // down, it would leave the children unclipped.
    below.clip = inherited.clip.w > 0 ? Intersect(inherited.clip, box) : box;
    if (below.clip.w <= 0 || below.clip.h <= 0) return;  // nothing under it can be seen
  }
  for (Object* child : object.children()) Visit(*child, m, below);
}

void DrawPass::Build(UISystem& ui, DrawList& list) {
  sorted_.clear();
  for (const auto& node : widgets_) sorted_.push_back(&node);
  // Tree order settles ties, which makes the result definite although std::sort is not stable.
  std::sort(sorted_.begin(), sorted_.end(), [](const WidgetNode* l, const WidgetNode* r) {
    if (l->panelDepth != r->panelDepth) return l->panelDepth < r->panelDepth;
    if (l->depth != r->depth) return l->depth < r->depth;
    return l->order < r->order;
  });
  list.items.clear();
  DrawContext context{ui, ui.backend(), list.items};
  for (const WidgetNode* node : sorted_) node->widget->Emit(*node, context);
}

}  // namespace engine
