/*
 * Asks for a rating with two buttons and shares the put-off logic of the star box, with steps of
 * its own: 2 becomes 7, and 7 becomes 10.
 */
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
  PutOffRateNotice(type, {RATE_NOTICE_1, RATE_NOTICE_2, RATE_NOTICE_3});
  OnClose();
}

void UIRateTipBox::OnRateBtn() {
  // Ignores taps while the box is hidden or closing, so the store page opens once.
  if (!IsShowing() || closing()) return;
  GameSetting& setting = *GameSetting::Instance();
  setting.rateNotice = RATE_NOTICE_OFF;
  setting.Save();
  GameRate::ShowGooglePlayRate();
  platform::Messenger::Broadcast(platform::MessageDefine::ShowFinishRateMessage);
  OnClose();
}
