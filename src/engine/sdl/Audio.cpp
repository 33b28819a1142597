/*
 * Plays decoded sounds on numbered mixer channels and lets go of the audio device while nothing
 * sounds. After Open succeeds, Load turns paths into ids and Play starts an id on a channel handed
 * out by OpenChannel. Settle closes a quiet device but keeps the chunks, and Load or Play brings
 * it back through Reopen. Throughout such a gap enabled_ stays true and closed_ marks it.
 */
#include "engine/sdl/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::sdl {

void Audio::Open() {
  if (enabled_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(fmt::format("Sound is off: no audio device ({})", SDL_GetError()));
    return;
  }
  if (!OpenDevice()) {
    Log(fmt::format("Sound is off: the audio device cannot be opened ({})", Mix_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  enabled_ = true;
  // With -1 the mixer changes nothing and returns its current channel count.
  allocated_ = Mix_AllocateChannels(-1);
}

bool Audio::OpenDevice() { return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0; }

bool Audio::Reopen() {
  if (!closed_) return true;
  if (!OpenDevice()) {
    LogWarning(fmt::format("The audio device cannot be opened again: {}", Mix_GetError()));
    return false;
  }
  closed_ = false;
  // The mixer's channels went with the device; the sounds did not.
  allocated_ = Mix_AllocateChannels(allocated_);
  return true;
}

void Audio::Close() {
  if (!enabled_) return;
  if (!closed_) Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  chunks_.clear();
  byPath_.clear();
  if (!closed_) Mix_CloseAudio();
  closed_ = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  enabled_ = false;
  allocated_ = 0;
}

SoundId Audio::Load(const std::string& path) {
  if (!enabled_) return 0;
  if (auto found = byPath_.find(path); found != byPath_.end()) return found->second;
  // Decoding converts to the device's format, so the device has to be open first. A failure here
  // is not put in byPath_, so a later call for the same path tries again.
  if (!Reopen()) return 0;
  quietSince_ = -1;
  SoundId id = 0;
  if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
    chunks_.push_back(chunk);
    id = SoundId(chunks_.size());
  } else {
    LogWarning(fmt::format("Sound {} cannot be read: {}", path, Mix_GetError()));
  }
  byPath_.emplace(path, id);
  return id;
}

int Audio::OpenChannel() {
  int channel = channels_++;
  // With 8 allocated, channel 8 asks for max(9, 16) = 16. While the device is closed, the growth
  // is left to Play.
  if (enabled_ && !closed_ && channel >= allocated_)
    allocated_ = Mix_AllocateChannels(std::max(channel + 1, allocated_ * 2));
  return channel;
}

void Audio::Play(int channel, SoundId sound, float volume) {
  if (!enabled_ || channel < 0 || channel >= channels_ || sound == 0 || sound > chunks_.size())
    return;
  if (!Reopen()) return;
  if (channel >= allocated_) allocated_ = Mix_AllocateChannels(std::max(channel + 1, allocated_ * 2));
  Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunks_[sound - 1], 0);
  quietSince_ = -1;
}

void Audio::Settle(double now) {
  if (!enabled_ || closed_) return;
  if (Mix_Playing(-1) != 0) {
    quietSince_ = -1;
    return;
  }
  // The first quiet call only starts the count: quiet since 10.0, the device closes at the first
  // call from 12.0 on.
  if (quietSince_ < 0) quietSince_ = now;
  if (now - quietSince_ < kQuietSeconds) return;
  Mix_CloseAudio();
  closed_ = true;
}

bool Audio::IsPlaying(int channel) const {
  if (!enabled_ || closed_ || channel < 0 || channel >= allocated_) return false;
  return Mix_Playing(channel) != 0;
}

}  // namespace engine::sdl
