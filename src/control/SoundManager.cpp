/*
 * Plays a named effect from the Sound folder of the read-only data. PlaySound checks the setting,
 * loads the clip and hands it to a source from FreeSource, which reuses an idle one before it adds
 * another.
 */
#include "control/SoundManager.h"

#include "control/GameSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Files.h"

void SoundManager::OnCreate() {
  audioFileList = {"Achievement",    "card_error-wav",         "cardbacksite-wav",        "draw_card1-wav",
                   "draw_card3-wav", "main_menu_slide_in-wav", "main_menu_slide_out-wav", "new_deal-wav",
                   "new_record",     "place_card-wav",         "undo",                    "victory-wav"};
}

void SoundManager::OnStart() {
  if (!audioSource) audioSource = object().AddComponent<engine::AudioSource>();
}

engine::AudioSource* SoundManager::FreeSource() {
  std::lock_guard lock(poolLock_);
  for (engine::AudioSource* source : sourceList)
    if (!source->isPlaying()) return source;
  // Reached only when each source is busy: with three playing, a fourth is added and stays in the
  // list for later effects.
  engine::AudioSource* added = object().AddComponent<engine::AudioSource>();
  sourceList.push_back(added);
  return added;
}

void SoundManager::PlaySound(const std::string& audioFileName) {
  GameSetting* setting = GameSetting::Instance();
  if (!setting || setting->sound == 0) return;
  // The backend decodes each file once and keeps it, so a replay costs no loading.
  const auto path = engine::Files::readOnlyDataPath() / "Sound" / (audioFileName + ".wav");
  engine::AudioClip clip = engine::AudioClip::Load(path.string());
  // A clip that did not load ends here, before a source is claimed for it.
  if (!clip.valid()) return;
  FreeSource()->PlayOneShot(clip, 1.0f);
}
