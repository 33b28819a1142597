/*
 * Turns a tap on a star into a rating, and moves the stored notice on when the player declines. A
 * rating switches the notice off and saves it, leads to the store or a message, then broadcasts
 * that rating is finished and closes the box.
 */
#include "dialogs/UIRateBox.h"

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "dialogs/GameRate.h"
#include "dialogs/UIConstantString.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "services/OldUiUtils.h"

void UIRateBox::OnStart() {
  for (size_t i = 0; i < uiStarBGList.size(); ++i) {
    // OnStarClick finds the tapped star by this name, so the names must differ within the list.
    uiStarBGList[i]->SetName("Star" + std::to_string(i));
    engine::EventListener::Get(*uiStarBGList[i]).onClick = [this](engine::Object& star) { OnStarClick(star); };
  }
  if (uiCloseBtn) uiCloseBtn->onClick.Set([this] { OnCloseBtn(); });
}

void UIRateBox::OnShow() {
  for (engine::Object* star : uiStarList) star->SetActive(false);
}

void UIRateBox::OnStarClick(engine::Object& tapped) {
  // A second tap while the box closes would otherwise rate again.
  if (!IsShowing() || closing()) return;
  for (engine::Object* star : uiStarList) star->SetActive(false);
  int stars = 0;
  // A tap on "Star3" lights stars 0 to 3 and leaves `stars` at 4. The shorter list bounds the
  // loop.
  for (size_t i = 0; i < uiStarBGList.size() && i < uiStarList.size(); ++i) {
    uiStarList[i]->SetActive(true);
    stars = static_cast<int>(i) + 1;
    if (uiStarBGList[i]->name() == tapped.name()) break;
  }
  GameSetting& setting = *GameSetting::Instance();
  setting.rateNotice = RATE_NOTICE_OFF;
  setting.Save();
  if (GameRate::IsRatePass(stars)) {
    GameRate::ShowGooglePlayRate();
  } else if (GameControl* control = GameControl::gameControl) {
    control->ShowMessageBox(OldUi::Utils::GetLocalizationValue(UIConstantString::RATE_3_STAR_TIP));
  }
  platform::Messenger::Broadcast(platform::MessageDefine::ShowFinishRateMessage);
  OnClose();
}

void PutOffRateNotice(RateType type, RateNoticeSteps steps) {
  if (type != RateType::game_win) return;
  GameSetting& setting = *GameSetting::Instance();
  // With steps 1, 5 and 10, a stored 1 becomes 5 and a 5 becomes 10; other values, such as 10 or
  // the 0 for off, stay.
  if (setting.rateNotice == steps.first) setting.rateNotice = steps.second;
  else if (setting.rateNotice == steps.second) setting.rateNotice = steps.third;
  setting.Save();
}

void UIRateBox::OnCloseBtn() {
  PutOffRateNotice(type, {RATE_NOTICE_1, RATE_NOTICE_2, RATE_NOTICE_3});
  OnClose();
}
