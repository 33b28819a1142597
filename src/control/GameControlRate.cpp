// GameControl: the rating and invitation prompts that lift the theme locks, and what follows
// once a lock was lifted.
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "dialogs/UIConstantString.h"
#include "dialogs/UIRateBox.h"
#include "dialogs/UITipInvite.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "services/OldUiUtils.h"

void GameControl::ShowRate2Unlock() {
  if (!uiRateBox) return;
  uiRateBox->Show(true, nullptr);
  uiRateBox->SetType(RateType::unlock);
}

// Without the invite box cb is dropped unanswered, so a caller must not wait on it.
void GameControl::ShowInviteAdBox(platform::Callback<bool> cb) {
  if (uiTipInvite) uiTipInvite->ShowNY(true, std::move(cb));
}

// The bool argument is ignored. On a yes the finish message goes out as soon as SendInvitation
// returns, and the listener set in ListenToLockFinishes then clears inviteNotice.
void GameControl::ShowInvite2Unlock(bool) {
  ShowNYMessageBox(OldUi::Utils::GetLocalizationValue(UIConstantString::INVITE_FRIENDS_MESSAGE),
                   [this](bool yes) {
                     if (!yes) return;
                     SendInvitation();
                     platform::Messenger::Broadcast(platform::MessageDefine::ShowFinishInviteMessage);
                   },
                   true);
}

// Call it once before StopListeningToLockFinishes: a second call would overwrite both handles, and
// the first pair of listeners could no longer be removed.
void GameControl::ListenToLockFinishes() {
  // The flag stays up until OnApplicationPause(false) lowers it.
  rateFinishListener_ = platform::Messenger::AddListener<>(platform::MessageDefine::ShowFinishRateMessage,
                                                           [this] { showRateFinish = true; });
  inviteFinishListener_ = platform::Messenger::AddListener<>(platform::MessageDefine::ShowFinishInviteMessage, [this] {
    GameSetting& setting = *GameSetting::Instance();
    setting.inviteNotice = 0;  // the invitation is done: its locks are off
    setting.Save();
    ShowMessageBox(OldUi::Utils::GetLocalizationValue(UIConstantString::RATE_5_STAR_TIP));
  });
}

// Both listeners capture this, so they have to be removed before the GameControl goes away.
void GameControl::StopListeningToLockFinishes() {
  platform::Messenger::RemoveListener(platform::MessageDefine::ShowFinishRateMessage, rateFinishListener_);
  platform::Messenger::RemoveListener(platform::MessageDefine::ShowFinishInviteMessage, inviteFinishListener_);
}
