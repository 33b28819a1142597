// GameControl: putting the chosen backdrop, card back, face style and suit colours on the table.
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/ui/PictureRequest.h"
#include "engine/ui/Texture.h"
#include "table/CardBase.h"
#include "themes/DataBackdrop.h"

// A name that DataBackdrop knows is set at once as a path under its folder. Anything else is taken
// as a picture's path and read over several frames, so the old backdrop may still show when this
// returns.
void GameControl::ChangeBackdrop() {
  const std::string name = GameSetting::Instance()->backdrop();
  if (DataBackdrop::Instance()->IsInResource(name)) {
    if (uiBackgroud) uiBackgroud->SetTexture(std::string(DataBackdrop::kFolder) + "/" + name);
    return;
  }
  StartRoutine(ChangeBackdropInDataPath(name));
}

// The path is taken by value because the routine outlives the caller's local string; a reference
// would dangle after the first wait.
engine::Routine GameControl::ChangeBackdropInDataPath(std::string fullPathName, platform::Callback<bool> shown) {
  engine::PictureRequest request(fullPathName);
  while (!request.done()) co_await engine::NextFrame{};
  auto picture = request.Take();
  if (!picture) {
    // A failed read leaves a texture that is already showing alone; the default only fills an
    // empty backdrop.
    engine::LogWarning("ChangeBackdropInDataPath: cannot read " + fullPathName);
    // A photo gone since the last run: the table is not left bare.
    if (uiBackgroud && !uiBackgroud->texture())
      uiBackgroud->SetTexture(std::string(DataBackdrop::kFolder) + "/" + DataBackdrop::kDefault);
    if (shown) shown(false);
    co_return;
  }
  if (uiBackgroud) uiBackgroud->SetTexture(std::move(picture));
  if (shown) shown(true);
}

// Reads the stored choice, so the setting must be changed before this call.
void GameControl::ChangeCardBack() {
  const std::string& cardBack = GameSetting::Instance()->cardback();
  for (CardBase* card : deck) card->SetCardBack(cardBack);
}

void GameControl::ChangeCardFront() {
  const int style = GameSetting::Instance()->style();
  for (CardBase* card : deck) card->SetStyle(style);
}

void GameControl::ChangeCardColours() {
  // Only 1 turns the four colours on; 0 or another number gives two.
  const bool fourColour = GameSetting::Instance()->fourColour == 1;
  for (CardBase* card : deck) card->SetFourColour(fourColour);
}
