#pragma once

#include <functional>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class AlphaTarget;

enum class TweenStyle { Once, Loop, PingPong };

// Drives one property of its object from `from` to `to` over `duration` seconds of game time.
// Enabling the component plays it, disabling stops it. A once tween lands exactly on its end
// value (`to` forward, `from` in reverse) and then disables itself.
class Tween : public Component {
 public:
  float duration = 1;  // seconds; <= 0 jumps to the end
  TweenStyle style = TweenStyle::Once;
  Ease ease = Ease::Linear;
  std::function<float(float)> curve;  // when set, replaces `ease`

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction, applied at once; does not play.
  void ResetToBeginning();
  // Jumps to a progress 0–1 and applies it.
  void SetProgress(float progress);
  float progress() const { return progress_; }
  bool forward() const { return forward_; }

 protected:
  void OnFrame() override;
  // Applies the value at eased progress `t`; `end` is 0 or 1 when exactly at an end.
  virtual void Apply(float t, int end) = 0;

 private:
  void Sample();
  float progress_ = 0;
  bool forward_ = true;
};

class TweenPosition : public Tween {
 public:
  Vec3 from, to;

 protected:
  void Apply(float t, int end) override;
};

class TweenScale : public Tween {
 public:
  Vec3 from{1, 1, 1}, to{1, 1, 1};

 protected:
  void Apply(float t, int end) override;
};

// Rotation about z, in degrees.
class TweenRotation : public Tween {
 public:
  float from = 0, to = 0;

 protected:
  void Apply(float t, int end) override;
};

// Drives the first component on its object that is an AlphaTarget.
class TweenAlpha : public Tween {
 public:
  float from = 1, to = 1;

 protected:
  void Apply(float t, int end) override;

 private:
  AlphaTarget* target_ = nullptr;
};

}  // namespace engine
