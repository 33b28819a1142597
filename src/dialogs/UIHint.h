#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class TweenAlpha;
}  // namespace engine

// The frame drawn around a hinted card, group or pile. It shares the cards' coordinate space.
// Shining, it hides itself once eight whole seconds have passed.
class UIHint : public engine::Component {
 public:
  static constexpr int kMargin = 20;       // the frame is this much wider and taller than the cards
  static constexpr int kShineSeconds = 7;  // shown while no more than this has passed

  engine::TweenAlpha* uiTweenAlpha = nullptr;
  engine::Sprite* uiHintSprite = nullptr;
  bool playAni = false;
  bool show = false;
  int64_t shiningTime = 0;  // Unix seconds when the shine started; 0 when not shining

  void Show(bool s);
  void SetSize(int width, int height);
  void SetPosition(engine::Vec3 position);
  void PlayShiningAni(bool play);
  bool IsShowing() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
