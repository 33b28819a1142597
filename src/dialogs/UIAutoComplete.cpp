/*
 * Runs the auto-finish prompt from its opening to its delayed hiding. Show keeps the callback and
 * activates the object; a tap on the button passes true to that callback and starts the close,
 * which plays its animation before deactivating the object. The routine handle is what tells a
 * closing prompt from an open one.
 */
#include "dialogs/UIAutoComplete.h"

#include "control/GameControl.h"
#include "engine/core/Animator.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

void UIAutoComplete::OnCreate() {
  if (uiConfirm) uiConfirm->onClick.Set([this] { OnConfirmBtn(); });
}

void UIAutoComplete::Show(bool show, platform::Callback<bool> cb) {
  callback = std::move(cb);
  if (show) {
    // Shown again while closing: it stays.
    closing_.Stop();
    object().SetActive(true);
    if (animation) animation->Play("AM_AutoComplete_Show");
  } else if (IsShowing()) {
    Close();
  }
}

void UIAutoComplete::OnConfirmBtn() {
  // A second tap while it closes would start the finish twice.
  if (!IsShowing() || IsClosing()) return;
  if (callback) callback(true);
  Close();
}

bool UIAutoComplete::IsShowing() const { return object().activeSelf(); }

bool UIAutoComplete::IsClosing() const { return IsShowing() && !closing_.done(); }

void UIAutoComplete::SetLayout() {
  // A hidden prompt is not moved, so a call made before Show has no effect.
  if (!IsShowing() || !uiWidget) return;
  if (auto* anchor = uiWidget->object().GetComponent<engine::Anchor>())
    anchor->SetOffset(GameControl::TableIsPortrait() ? kPortraitOffset : kLandscapeOffset);
}

void UIAutoComplete::Close() {
  // A second request must not restart the 0.25-second wait.
  if (IsClosing()) return;
  closing_ = StartRoutine(DoClose());
}

engine::Routine UIAutoComplete::DoClose() {
  if (animation) animation->Play("AM_AutoComplete_hide");
  co_await engine::Seconds{kCloseSeconds};
  object().SetActive(false);
}
