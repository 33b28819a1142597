#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Singleton.h"

namespace engine {
class AudioSource;
}

// Plays the game's short sound effects by name, unless the sound setting is off. Overlapping
// effects each get a source of the pool, which only grows.
class SoundManager : public platform::Singleton<SoundManager> {
 public:
  engine::AudioSource* audioSource = nullptr;
  std::vector<std::string> audioFileList;
  std::vector<engine::AudioSource*> sourceList;

  void PlaySound(const std::string& audioFileName);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::AudioSource* FreeSource();
  std::mutex poolLock_;
};
