#include "themes/UICardBack.h"

#include <fmt/format.h>

#include "control/GameControl.h"
#include "engine/core/Scene.h"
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
      item->SetNew(false);
    }
  }
  StartRoutine(DoSelect());
}

engine::Routine UICardBack::DoSelect() {
  co_await engine::NextFrame{};
  if (uiSelectParent && uiGrid) uiSelectParent->localPosition = uiGrid->object().localPosition;
  const std::string& chosen = GameSetting::Instance()->cardback();
  for (UICardBackItem* item : itemList)
    if (item->textureName == chosen) SetSelect(item);
}

void UICardBack::SetSelect(UICardBackItem* item) {
  currentSelected = item;
  if (!uiSelect) return;
  uiSelect->SetActive(true);
  uiSelect->localPosition = item->object().localPosition;
}

void UICardBack::RefreshOtherCopies() {
  for (UICardBack* chooser : engine::SceneManager::FindAll<UICardBack>(false))
    if (chooser != this && chooser->IsShowing()) chooser->RefreshCardBack();
}

void UICardBack::OnItemClick(UICardBackItem* item) {
  switch (item->lockType) {
    case LOCK_TYPE::video_lock:
      if (GameControl::gameControl) GameControl::gameControl->ShowRewardedVideoPrompt([this, item] {
        DataCardback::Instance()->UnlockCardback(item->textureName);
        item->SetLock(LOCK_TYPE::none);
        SetSelect(item);
        GameSetting::Instance()->SetCardback(item->textureName);
        RefreshOtherCopies();
      });
      return;
    case LOCK_TYPE::rate_lock:
      if (GameControl::gameControl) GameControl::gameControl->ShowRate2Unlock();
      return;
    case LOCK_TYPE::invite_lock:
      if (GameControl::gameControl) GameControl::gameControl->ShowInvite2Unlock(true);
      return;
    case LOCK_TYPE::none:
      if (item == currentSelected) return;
      SetSelect(item);
      GameSetting::Instance()->SetCardback(item->textureName);
      return;
  }
}

void UICardBack::OnCloseBtn() {
  if (GameControl::gameControl) GameControl::gameControl->ChangeCardBack();
  OnClose();
}
