#pragma once

#include "engine/core/Object.h"
#include "engine/data/PrefsStore.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A short, calm line at the top of the table while the store saves nothing: another copy of the
// game keeps the data folder, the file is held or cannot be written, or a write was refused. It
// follows the store every frame, so it goes away once a write lands again, and it sits where no
// card lies in either shape of the table.
class SavingNotice : public engine::Component {
 public:
  engine::Object* banner = nullptr;  // shown only while there is something to say
  engine::Sprite* backing = nullptr;
  engine::Label* label = nullptr;

 protected:
  void OnLateFrame() override;

 private:
  // Says what `saving` means for the player; false when there is nothing to say.
  bool Say(engine::PrefsStore::Saving saving);
  void Place();
};

// Builds the notice under the UI root of the game scene.
void BuildSavingNotice(engine::Object* root);
