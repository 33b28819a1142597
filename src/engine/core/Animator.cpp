/*
 * Advances one clip at a time in game time and writes its sampled tracks to objects and setters.
 * Play picks a clip and applies time 0 at once; OnFrame then moves time_ on and either wraps a
 * looping clip or finishes it and sends its event. current_ and currentName_ point into clips_,
 * whose map nodes stay put when other clips are added.
 */
#include "engine/core/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }

// Keys are in time order; before the first key the first holds, after the last the last.
template <class V>
V Sample(const std::vector<Key<V>>& keys, float time) {
  // keys must not be empty. After these two returns the time lies strictly between the first and
  // last key, so the search below stays in bounds and b.time is greater than a.time.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  size_t i = 0;
  while (keys[i + 1].time <= time) ++i;
  const Key<V>& a = keys[i];
  const Key<V>& b = keys[i + 1];
  float u = (time - a.time) / (b.time - a.time);
  // Slow at both ends: a quarter of the way in, u becomes 0.0625 * 2.5 = 0.15625, while 0.5 stays
  // 0.5.
  if (a.smooth) u = u * u * (3 - 2 * u);
  return Lerp(a.value, b.value, u);
}

bool Step(const std::vector<Key<bool>>& keys, float time) {
  bool value = keys.front().value;
  for (const Key<bool>& key : keys) {
    // A key counts from its own time on: with keys at 0 and 0.5, time 0.5 already takes the second
    // value.
    if (key.time > time) break;
    value = key.value;
  }
  return value;
}

}  // namespace

void Animator::AddClip(std::string name, Clip clip) { clips_[std::move(name)] = std::move(clip); }

bool Animator::HasClip(const std::string& name) const { return clips_.count(name) > 0; }

void Animator::Play(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    LogWarning("Animator on " + object().name() + " has no clip " + name);
    return;
  }
  if (current_ == &it->second) return;
  current_ = &it->second;
  currentName_ = &it->first;
  time_ = 0;
  ApplyAt(0);
}

void Animator::Rewind() {
  time_ = 0;
  if (current_) ApplyAt(0);
}

void Animator::Stop() { current_ = nullptr; }

bool Animator::isPlaying(const std::string& name) const {
  return current_ && *currentName_ == name;
}

void Animator::OnEnable() {
  if (playOnEnable.empty()) return;
  // Without this, Play would return early when the same clip is still current, and it would not
  // restart.
  current_ = nullptr;
  Play(playOnEnable);
}

void Animator::OnFrame() {
  if (!current_) return;
  // Asked for on each playing frame, since the engine clears the flag at every step and may
  // otherwise go into its longer idle wait.
  Engine::StayAwake();
  time_ += Time::deltaTime();
  if (time_ < current_->length) {
    ApplyAt(time_);
    return;
  }
  if (current_->loop && current_->length > 0) {
    // Keeps the overshoot so the loop does not drift: length 1 and time_ 1.25 carry on at 0.25.
    time_ = std::fmod(time_, current_->length);
    ApplyAt(time_);
    return;
  }
  time_ = current_->length;
  ApplyAt(time_);
  // The event is copied and current_ cleared before sending, so the receiver may start another
  // clip without this code stopping it afterwards.
  const std::string event = current_->endEvent;
  current_ = nullptr;
  if (!event.empty()) object().SendMessage(event);
}

void Animator::ApplyAt(float time) {
  const Clip& clip = *current_;
  Object& self = object();
  for (const PositionTrack& track : clip.positions)
    if (!track.keys.empty()) (track.target ? *track.target : self).localPosition = Sample(track.keys, time);
  for (const ScaleTrack& track : clip.scales)
    if (!track.keys.empty()) (track.target ? *track.target : self).localScale = Sample(track.keys, time);
  for (const FloatTrack& track : clip.floats)
    if (!track.keys.empty() && track.set) track.set(Sample(track.keys, time));
  for (const ActiveTrack& track : clip.actives)
    if (!track.keys.empty()) (track.target ? *track.target : self).SetActive(Step(track.keys, time));
}

}  // namespace engine
