#include "dialogs/UIRateTipBox.h"

#include "control/GameSetting.h"
#include "dialogs/GameRate.h"
#include "engine/ui/Button.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"

void UIRateTipBox::OnCreate() {
  if (uiLaterBtn) uiLaterBtn->onClick.Add([this] { OnLaterBtn(); });
  if (uiRateBtn) uiRateBtn->onClick.Add([this] { OnRateBtn(); });
}

void UIRateTipBox::OnLaterBtn() {
  if (type == RateType::game_win) {
    GameSetting& setting = *GameSetting::Instance();
    if (setting.rateNotice == RATE_NOTICE_1) setting.rateNotice = RATE_NOTICE_2;
    else if (setting.rateNotice == RATE_NOTICE_2) setting.rateNotice = RATE_NOTICE_3;
    setting.Save();
  }
  OnClose();
}

void UIRateTipBox::OnRateBtn() {
  if (!IsShowing() || closing()) return;
  GameSetting& setting = *GameSetting::Instance();
  setting.rateNotice = RATE_NOTICE_OFF;
  setting.Save();
  GameRate::ShowGooglePlayRate();
  platform::Messenger::Broadcast(platform::MessageDefine::ShowFinishRateMessage);
  OnClose();
}
