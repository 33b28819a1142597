/*
 * Setters ignore an equal value and otherwise end in Changed, which asks for a redraw only while
 * the widget shows.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/UISystem.h"

namespace engine {

void Widget::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Changed();
}

void Widget::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  Changed();
}

Rect Widget::localRect() const {
  // A 100 × 40 box with pivot (0.5, 0) starts at x -50, y 0.
  return {-pivot_.x * width_, -pivot_.y * height_, static_cast<float>(width_), static_cast<float>(height_)};
}

void Widget::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void Widget::SetAlpha(float alpha) {
  Color c = color_;
  c.a = alpha;
  SetColor(c);
}

void Widget::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  Changed();
}

void Widget::Changed() {
  // A hidden widget's change can wait, since OnEnable asks for a redraw.
  if (visible()) UISystem::Invalidate();
}

void Widget::OnEnable() { UISystem::Invalidate(); }
// A destroyed widget left the picture when the walk first skipped it.
void Widget::OnDisable() {
  if (!object().destroyed()) UISystem::Invalidate();
}

}  // namespace engine
