#pragma once

#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Object.h"

namespace engine {

// A decoded sound effect. Loading the same path twice decodes it once (the backend caches it).
class AudioClip {
 public:
  static AudioClip Load(const std::string& path);
  bool valid() const { return sound_ != 0; }
  SoundId sound() const { return sound_; }

 private:
  SoundId sound_ = 0;
};

// A voice on an object: plays one clip at a time on a channel of its own.
class AudioSource : public Component {
 public:
  void PlayOneShot(const AudioClip& clip, float volume = 1.0f);
  bool isPlaying() const;

 protected:
  void OnCreate() override;

 private:
  int channel_ = -1;
};

}  // namespace engine
