#pragma once

namespace engine {

// Something whose opacity a tween or a clip can drive (widgets implement it).
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
