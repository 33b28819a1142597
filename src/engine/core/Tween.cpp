/*
 * Advances a progress between 0 and 1 each frame, eases it and lets the subclass write the
 * resulting value to its object. OnFrame, SetProgress and ResetToBeginning all go through Sample,
 * which calls Apply. Play changes only the direction and the enabled state, so a tween reversed
 * halfway goes back from where it stands.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Sums of float frame steps land a hair short of an end (12 × 1/60 s of 0.2 s gives 0.99999994);
// that close counts as arrived, so a tween takes the frames its duration says.
constexpr float kArrival = 1e-5f;

}  // namespace

void Tween::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  progress_ = forward_ ? 0.f : 1.f;
  Sample();
}

void Tween::SetProgress(float progress) {
  progress_ = std::clamp(progress, 0.f, 1.f);
  Sample();
}

void Tween::OnFrame() {
  Engine::StayAwake();
  // A frame of 0.02 s in a duration of 0.5 s moves progress by 0.04.
  const float step = duration > 0 ? Time::deltaTime() / duration : 1.f;
  progress_ += forward_ ? step : -step;
  switch (style) {
    case TweenStyle::Once:
      if (forward_ ? progress_ >= 1 - kArrival : progress_ <= kArrival) {
        progress_ = forward_ ? 1.f : 0.f;
        Sample();
        SetEnabled(false);
        return;
      }
      break;
    case TweenStyle::Loop:
      // Subtracting the floor wraps both ways: 1.2 becomes 0.2 and -0.2 becomes 0.8.
      if (progress_ > 1 || progress_ < 0) progress_ -= std::floor(progress_);
      break;
    case TweenStyle::PingPong:
      if (progress_ > 1) {
        // The overshoot is reflected: 1.3 becomes 0.7, heading back. The max holds a step longer
        // than the whole way at 0.
        progress_ = std::max(0.f, 2 - progress_);
        forward_ = false;
      } else if (progress_ < 0) {
        progress_ = std::min(1.f, -progress_);
        forward_ = true;
      }
      break;
  }
  Sample();
}

void Tween::Sample() {
  // Taken from the raw progress, so a curve that returns 0.98 at progress 1 still lands exactly on
  // `to`; -1 means between the ends.
  const int end = progress_ >= 1 ? 1 : progress_ <= 0 ? 0 : -1;
  Apply(curve ? curve(progress_) : Evaluate(ease, progress_), end);
}

namespace {

template <class V>
V At(V from, V to, float t, int end) {
  if (end == 1) return to;
  if (end == 0) return from;
  return from + (to - from) * t;
}

}  // namespace

void TweenPosition::Apply(float t, int end) { object().localPosition = At(from, to, t, end); }
void TweenScale::Apply(float t, int end) { object().localScale = At(from, to, t, end); }
void TweenRotation::Apply(float t, int end) { object().localRotation = At(from, to, t, end); }

void TweenAlpha::Apply(float t, int end) {
  // Looked up on the first Apply and kept; while none is found, each Apply looks again.
  if (!target_) target_ = object().GetComponent<AlphaTarget>();
  if (target_) target_->SetAlpha(At(from, to, t, end));
}

}  // namespace engine
