#include "dialogs/UIDialog.h"

#include "control/SoundManager.h"
#include "engine/core/Animator.h"

void UIDialog::Show(bool show, platform::Callback<> callback) {
  if (!show) {
    OnClose();
    return;
  }
  // Reopened while closing: the close is called off.
  closeRoutine_.Stop();
  closing_ = false;
  closeCallback = std::move(callback);
  object().SetActive(true);
  OnShow();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("main_menu_slide_in-wav");
}

void UIDialog::OnClose() {
  if (!object().activeSelf() || closing_) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("main_menu_slide_out-wav");
  closing_ = true;
  closeRoutine_ = StartRoutine(DoClose());
}

void UIDialog::OnEscapeKeyDown() { OnClose(); }

void UIDialog::OnDisable() { closing_ = false; }

engine::Routine UIDialog::DoClose() {
  if (ani) {
    ani->Play(closeAniName);
    co_await engine::Seconds{closeWait};
  }
  object().SetActive(false);
  // Taken before the call: each opening's callback runs once, and a callback may reopen the dialog.
  platform::Callback<> callback = std::move(closeCallback);
  closeCallback = nullptr;
  if (callback) callback();
}
