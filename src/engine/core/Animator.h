#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// A key of a track. `smooth` eases the stretch from this key to the next one (in and out);
// otherwise it is linear. Active tracks step: each key holds until the next.
template <class V>
struct Key {
  float time = 0;
  V value{};
  bool smooth = false;
};

struct PositionTrack {
  Object* target = nullptr;  // null: the Animator's own object
  std::vector<Key<Vec3>> keys;
};
struct ScaleTrack {
  Object* target = nullptr;
  std::vector<Key<Vec3>> keys;
};
struct ActiveTrack {
  Object* target = nullptr;
  std::vector<Key<bool>> keys;
};
// A float field of a component, set through `set` (alpha, colour channels …).
struct FloatTrack {
  std::function<void(float)> set;
  std::vector<Key<float>> keys;
};

// A named animation. Keys are in time order. When a clip that does not loop reaches its
// length, it is applied at the length and `endEvent` (when set) is sent with SendMessage to the
// Animator's own object.
struct Clip {
  float length = 0;
  bool loop = false;
  std::vector<PositionTrack> positions;
  std::vector<ScaleTrack> scales;
  std::vector<ActiveTrack> actives;
  std::vector<FloatTrack> floats;
  std::string endEvent;
};

// Plays named clips on its object's tree, one at a time, in game time.
class Animator : public Component {
 public:
  std::string playOnEnable;  // a clip to play each time the component becomes active

  void AddClip(std::string name, Clip clip);
  bool HasClip(const std::string& name) const;
  // Plays the clip from its start and applies its first keys at once; playing the clip that
  // already plays carries on. An unknown name logs a warning and changes nothing.
  void Play(const std::string& name);
  // Back to the start of the current clip, applied at once; it keeps playing if it was.
  void Rewind();
  void Stop();  // stays where it is; no end event
  bool isPlaying(const std::string& name) const;
  bool isPlaying() const { return current_ != nullptr; }
  float clipTime() const { return time_; }

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ApplyAt(float time);
  std::map<std::string, Clip, std::less<>> clips_;
  const Clip* current_ = nullptr;
  const std::string* currentName_ = nullptr;
  float time_ = 0;
};

}  // namespace engine
