/*
 * Fills the grid with one item per card back the catalogue returns, then renews the locks and the
 * selection frame on each show. OnCreate must come first, since OnShow and DoSelect walk the
 * itemList it builds. Unlocks go to DataCardback and choices to GameSetting, while the cards are
 * told to change only in OnCloseBtn.
 */
#include "themes/UICardBack.h"

#include <fmt/format.h>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "themes/DataCardback.h"
#include "themes/UICardBackItem.h"

void UICardBack::OnCreate() {
  if (uiSelect) uiSelect->SetActive(false);
  if (uiCardBackAtlas && uiGrid) {
    for (const std::string& name : DataCardback::Catalogue([this](const std::string& sprite) { return uiCardBackAtlas->Has(sprite); })) {
      UICardBackItem* item = UICardBackItem::Create(&uiGrid->object());
      if (!item) continue;
      item->SetTexture(name);
      item->SetLock(LOCK_TYPE::none);
      engine::EventListener::Get(item->object()).onClick = [this, item](engine::Object&) { OnItemClick(item); };
      // Named before the push, so the name is the item's own index: the first is "00", the
      // eleventh "10". The leading zero keeps name order equal to catalogue order.
      item->object().SetName(fmt::format("{:02d}", itemList.size()));
      itemList.push_back(item);
    }
  }
  if (uiDoneBtn) uiDoneBtn->onClick.Add([this] { OnCloseBtn(); });
}

void UICardBack::OnStart() {
  if (uiGrid) uiGrid->Reposition();
  if (uiScrollView) uiScrollView->ResetPosition();
}

void UICardBack::OnShow() {
  const DataCardback& data = *DataCardback::Instance();
  for (UICardBackItem* item : itemList) {
    if (data.IsUnlocked(item->textureName)) {
      item->SetLock(LOCK_TYPE::none);
    } else {
      item->SetLock(LOCK_TYPE::video_lock);
      // A locked back gives up its new mark; an unlocked one keeps whatever mark it had.
      item->SetNew(false);
    }
  }
  StartRoutine(DoSelect());
}

engine::Routine UICardBack::DoSelect() {
  co_await engine::NextFrame{};
  if (uiSelectParent && uiGrid) uiSelectParent->localPosition = uiGrid->object().localPosition;
  const std::string& chosen = GameSetting::Instance()->cardback();
  // When no item bears the stored name, SetSelect is not called and the frame stays as it was.
  for (UICardBackItem* item : itemList)
    if (item->textureName == chosen) SetSelect(item);
}

void UICardBack::UnlockItem(const std::string& name) { DataCardback::Instance()->UnlockCardback(name); }

void UICardBack::StoreChoice(const std::string& name) { GameSetting::Instance()->SetCardback(name); }

void UICardBack::OnCloseBtn() {
  if (GameControl::gameControl) GameControl::gameControl->ChangeCardBack();
  OnClose();
}
