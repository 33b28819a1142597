#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// A 2-D affine map: x' = a·x + b·y + tx, y' = c·x + d·y + ty. The UI composes object transforms
// with it down to screen pixels.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  friend Affine operator*(const Affine& l, const Affine& r) {
    return {l.a * r.a + l.b * r.c, l.a * r.b + l.b * r.d, l.c * r.a + l.d * r.c,
            l.c * r.b + l.d * r.d, l.a * r.tx + l.b * r.ty + l.tx, l.c * r.tx + l.d * r.ty + l.ty};
  }
  friend bool operator==(const Affine&, const Affine&) = default;

  Affine Inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
  }
  float ScaleX() const { return std::hypot(a, c); }
  float ScaleY() const { return std::hypot(b, d); }

  // The object's local transform: scale, then rotate (degrees, counter-clockwise), then move.
  static Affine Local(const Object& o) {
    if (o.localRotation == 0)  // most objects: no trigonometry
      return {o.localScale.x, 0, 0, o.localScale.y, o.localPosition.x, o.localPosition.y};
    constexpr float kRadians = 3.14159265358979f / 180;
    float cs = std::cos(o.localRotation * kRadians), sn = std::sin(o.localRotation * kRadians);
    return {cs * o.localScale.x, -sn * o.localScale.y, sn * o.localScale.x, cs * o.localScale.y,
            o.localPosition.x, o.localPosition.y};
  }
};

// The bounding box of two rectangles' overlap; an empty one when they do not meet.
inline Rect Intersect(Rect l, Rect r) {
  float x0 = std::fmax(l.x, r.x), y0 = std::fmax(l.y, r.y);
  float x1 = std::fmin(l.x + l.w, r.x + r.w), y1 = std::fmin(l.y + l.h, r.y + r.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
