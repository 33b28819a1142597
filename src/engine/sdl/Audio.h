#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/Backend.h"

struct Mix_Chunk;

namespace engine::sdl {

// SDL_mixer at 44100 Hz stereo. Without an audio device the game still runs: sounds load as
// none, channels are handed out, nothing plays, and that is logged once.
class Audio {
 public:
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio() { Close(); }

  void Open();   // after SDL_Init; honours SDL_AUDIODRIVER
  void Close();  // frees every sound and the device
  bool enabled() const { return enabled_; }

  SoundId Load(const std::string& path);  // decoded once per path; a failed path stays 0
  int OpenChannel();
  void Play(int channel, SoundId sound, float volume);
  bool IsPlaying(int channel) const;

 private:
  bool enabled_ = false;
  std::vector<Mix_Chunk*> chunks_;  // SoundId - 1
  std::unordered_map<std::string, SoundId> byPath_;
  int channels_ = 0;   // handed out
  int allocated_ = 0;  // mixer channels
};

}  // namespace engine::sdl
