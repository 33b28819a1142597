// GameControl: putting the chosen backdrop, card back and face style on the table.
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/ui/Texture.h"
#include "table/CardBase.h"
#include "themes/DataBackdrop.h"

void GameControl::ChangeBackdrop() {
  const std::string name = GameSetting::Instance()->backdrop();
  if (DataBackdrop::Instance()->IsInResource(name)) {
    if (uiBackgroud) uiBackgroud->SetTexture(std::string(DataBackdrop::kFolder) + "/" + name);
    return;
  }
  StartRoutine(ChangeBackdropInDataPath(name));
}

engine::Routine GameControl::ChangeBackdropInDataPath(std::string fullPathName) {
  co_await engine::NextFrame{};
  auto picture = engine::TextureResource::LoadFile(fullPathName);
  if (!picture) {
    engine::LogWarning("ChangeBackdropInDataPath: cannot read " + fullPathName);
    co_return;
  }
  if (uiBackgroud) uiBackgroud->SetTexture(std::move(picture));
}

void GameControl::ChangeCardBack() {
  const std::string& cardBack = GameSetting::Instance()->cardback();
  for (CardBase* card : deck) card->SetCardBack(cardBack);
}

void GameControl::ChangeCardFront() {
  const int style = GameSetting::Instance()->style();
  for (CardBase* card : deck) card->SetStyle(style);
}
