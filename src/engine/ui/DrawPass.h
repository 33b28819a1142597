#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/ui/Affine.h"

namespace engine {

class Collider;
class Panel;
class ScrollView;
class UIRoot;
class UISystem;
class Widget;

// A widget as the walk found it: where it lands on the screen and what it inherits.
struct WidgetNode {
  Widget* widget = nullptr;
  Affine toScreen;          // the widget's local units to screen pixels
  Rect clip;                // screen pixels; w == 0: none
  float alpha = 1;          // inherited from the panels and widgets above it
  float pixelsPerUnit = 1;  // of its root: the scale its art is rasterised at
  int panelDepth = 0;
  int depth = 0;
  int order = 0;            // tree order
  friend bool operator==(const WidgetNode&, const WidgetNode&) = default;
};

// A hit area as the walk found it.
struct HitNode {
  Collider* collider = nullptr;
  Affine toScreen;
  Rect clip;
  int panelDepth = 0;
  int depth = 0;
  int order = 0;
};

struct ModalNode {
  Panel* panel = nullptr;
  int depth = 0;
};

// What a widget draws with.
struct DrawContext {
  UISystem& ui;
  Backend& backend;
  std::vector<DrawItem>& items;

  // Appends a quad covering `local` (the widget's local units) of `node`.
  void Quad(const WidgetNode& node, Rect local, TextureId texture, Rect src, Color color) const;
};

// Walks the roots' trees when something may have changed and builds the draw list when anything
// visible did.
class DrawPass {
 public:
  // Collects every visible widget and hit area under the roots, in tree order. True when the
  // widgets, their places, clips or alpha differ from the previous walk.
  bool Walk(const std::vector<UIRoot*>& roots, Size screen, float orthographicSize);
  // True when the last walk may no longer hold: the tree changed, the screen or camera did, or
  // an object it passed was moved, scaled or turned (transforms are plain fields, so their
  // values are compared, without a walk), or a scroll view's box changed.
  bool Stale(Size screen, float orthographicSize) const;
  // Sorts the last walk by depth and lets each widget emit its quads.
  void Build(UISystem& ui, DrawList& list);

  const std::vector<HitNode>& hits() const { return hits_; }
  int walks() const { return walks_; }  // how many walks were made, for tests and benchmarks
  const std::vector<ModalNode>& modals() const { return modals_; }

  // World units to screen pixels: the camera at the origin shows 2 × orthographicSize of height.
  static Affine ScreenMapping(Size screen, float orthographicSize);

 private:
  struct Inherited {
    int panelDepth = 0;
    float alpha = 1;
    Rect clip;
    float pixelsPerUnit = 1;
  };
  void Visit(Object& object, const Affine& parent, Inherited inherited);
  void Watch(const Object& object);

  // An object's local transform as the last walk saw it.
  struct Seen {
    const Object* object;
    Vec3 position, scale;
    float rotation;
    bool Holds() const;
  };
  struct SeenView {
    const ScrollView* view;
    Rect box;
  };

  std::vector<WidgetNode> widgets_, previous_;
  std::vector<Seen> seen_;
  std::vector<SeenView> seenViews_;
  uint64_t structureVersion_ = 0;
  bool walked_ = false;
  Size screen_;
  float orthographicSize_ = 0;
  std::vector<HitNode> hits_;
  std::vector<ModalNode> modals_;
  std::vector<const WidgetNode*> sorted_;
  int order_ = 0;
  int walks_ = 0;
};

}  // namespace engine
