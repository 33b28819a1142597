/*
 * Plays sounds through the current engine's backend, fetched anew on each call. With no engine,
 * loading yields an invalid clip and playback does nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Backend* CurrentBackend() {
  Engine* engine = Engine::current();
  return engine ? &engine->backend() : nullptr;
}
}  // namespace

AudioClip AudioClip::Load(const std::string& path) {
  AudioClip clip;
  if (Backend* backend = CurrentBackend()) clip.sound_ = backend->LoadSound(path);
  return clip;
}

void AudioSource::OnCreate() {
  if (Backend* backend = CurrentBackend()) channel_ = backend->OpenChannel();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
  Backend* backend = CurrentBackend();
  // channel_ is negative until OnCreate opens one, and stays so when the device has no room; the
  // source is then silent.
  if (!backend || channel_ < 0 || !clip.valid()) return;
  backend->Play(channel_, clip.sound(), volume);
}

bool AudioSource::isPlaying() const {
  Backend* backend = CurrentBackend();
  return backend && channel_ >= 0 && backend->IsPlaying(channel_);
}

}  // namespace engine
