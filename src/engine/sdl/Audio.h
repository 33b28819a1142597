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
  // Called between frames: once nothing has played for kQuietSeconds the device closes, so that
  // no thread wakes to mix silence; the next Play or Load opens it again (the sounds stay).
  void Settle(double now);
  static constexpr double kQuietSeconds = 2;
  bool deviceOpen() const { return enabled_ && !closed_; }

 private:
  bool OpenDevice();  // false: logged
  bool Reopen();      // a closed device; false when it cannot be opened again

  bool enabled_ = false;
  bool closed_ = false;  // closed while quiet
  double quietSince_ = -1;  // -1: something played since the last Settle
  std::vector<Mix_Chunk*> chunks_;  // SoundId - 1
  std::unordered_map<std::string, SoundId> byPath_;
  int channels_ = 0;   // handed out
  int allocated_ = 0;  // mixer channels
};

}  // namespace engine::sdl
