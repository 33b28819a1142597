#pragma once

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
}

// "Invite friends to unlock …?": confirm sends the invitation; either answer goes to the caller.
class UITipInvite : public UIDialog {
 public:
  engine::Button* uiLaterBtn = nullptr;
  engine::Button* uiConfirmBtn = nullptr;
  platform::Callback<bool> cb;

  UITipInvite() { closeAniName = "AM_TipBox_CL"; }

  void ShowNY(bool show, platform::Callback<bool> callback);
  void OnConfirmBtn();
  void OnLaterBtn();

 protected:
  void OnCreate() override;
};
