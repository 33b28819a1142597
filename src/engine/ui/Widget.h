#pragma once

#include "engine/core/AlphaTarget.h"
#include "engine/core/Math.h"
#include "engine/ui/UIComponent.h"

namespace engine {

struct DrawContext;
struct WidgetNode;

// Something drawn in the UI: a box of `width` × `height` UI units around its object's position
// (placed by `pivot`, 0–1 from the bottom-left), a colour with alpha, and a depth that orders
// it among the widgets of its panel (higher is on top). It shows only while its object is
// active in the hierarchy and the component is enabled. A plain Widget draws nothing; it sizes
// and fades what lies under it (its alpha multiplies into every widget below it).
class Widget : public UIComponent, public AlphaTarget {
 public:
  Widget() : UIComponent(Kind::Widget) {}

  // --- size and place ---
  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void SetSize(int width, int height);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // The box in the object's local units.
  Rect localRect() const;

  // --- look ---
  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override;
  int depth() const { return depth_; }
  void SetDepth(int depth);
  bool visible() const { return isActiveAndEnabled(); }

  // Draws the widget for the walk's `node`; a plain widget draws nothing.
  virtual void Emit(const WidgetNode& node, DrawContext& context) {}

 protected:
  // Call on any change to what the widget shows.
  void Changed();
  void OnEnable() override;
  void OnDisable() override;

 private:
  int width_ = 0, height_ = 0;
  Vec2 pivot_{0.5f, 0.5f};
  Color color_;
  int depth_ = 0;
};

}  // namespace engine
