/*
 * Sends the answer to an invitation prompt back through one stored callback: true for confirm,
 * false for later, each after OnClose is called. Presses are ignored while the dialog is hidden or
 * closing.
 */
#include "dialogs/UITipInvite.h"

#include "control/GameControl.h"
#include "engine/ui/Button.h"

void UITipInvite::OnCreate() {
  if (uiLaterBtn) uiLaterBtn->onClick.Add([this] { OnLaterBtn(); });
  if (uiConfirmBtn) uiConfirmBtn->onClick.Add([this] { OnConfirmBtn(); });
}

void UITipInvite::ShowNY(bool show, platform::Callback<bool> callback) {
  cb = std::move(callback);
  Show(show, nullptr);
}

void UITipInvite::OnConfirmBtn() {
  if (!IsShowing() || closing()) return;
  if (GameControl* control = GameControl::gameControl) control->SendInvitation();
  OnClose();
  if (cb) cb(true);
}

void UITipInvite::OnLaterBtn() {
  if (!IsShowing() || closing()) return;
  OnClose();
  if (cb) cb(false);
}
