/*
 * Opens the box with a clip, takes one answer, and hides the box after a timed closing clip.
 */
#include "dialogs/UIMessageBox.h"

#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void UIMessageBox::OnStart() {
  if (uiCancel) uiCancel->onClick.Set([this] { OnCancelBtn(); });
  if (uiConfirm) uiConfirm->onClick.Set([this] { OnConfirmBtn(); });
}

void UIMessageBox::Show(bool show, const std::string& text, platform::Callback<bool> cb) {
  callback = std::move(cb);
  if (!show) {
    Close();
    return;
  }
  // A box shown again while it closes must drop the pending DoClose, or that routine would hide
  // the new message.
  closeRoutine_.Stop();
  closing_ = false;
  if (uiText) uiText->SetText(text);
  object().SetActive(true);
  if (animation) animation->Play(aniOpenName);
}

void UIMessageBox::OnConfirmBtn() { Answer(true); }

void UIMessageBox::OnCancelBtn() { Answer(false); }

void UIMessageBox::Answer(bool answer) {
  // Taken before the call: a second tap while the box closes answers nothing, and the callback
  // may show the box again.
  platform::Callback<bool> cb = std::move(callback);
  callback = nullptr;
  Close();
  if (cb) cb(answer);
}

void UIMessageBox::Close() {
  // A close already under way is not restarted, so its clip and wait run once.
  if (!object().activeSelf() || closing_) return;
  closing_ = true;
  closeRoutine_ = StartRoutine(DoClose());
}

// Cleared on hiding, or the next Close would return at once.
void UIMessageBox::OnDisable() { closing_ = false; }

engine::Routine UIMessageBox::DoClose() {
  if (animation) animation->Play(aniCloseName);
  co_await engine::Seconds{kCloseSeconds};
  object().SetActive(false);
}
