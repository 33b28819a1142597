/*
 * Opens the game menu, carries out its choices and closes it after an animation. Show sets the
 * Restart button and the deal title from the current GameControl state each time the menu opens.
 * Button taps pass through a guard that drops them during a close, and the handlers act through
 * GameControl before or after starting that close. The closing flag and the routine handle must
 * stay in step, since the flag blocks taps while the routine waits to hide the menu.
 */
#include "dialogs/UIGameTipBox.h"

#include "control/GameControl.h"
#include "control/SoundManager.h"
#include "dialogs/UIDealNumber.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "records/TotalStats.h"
#include "table/DealNumber.h"

namespace {

// Restart replays the deal on the table: there is none before the first deal or restore, and
// a won game is over.
bool CanRestart(const GameControl& control) { return !control.gameInit && !control.isWin; }

}  // namespace

void UIGameTipBox::OnCreate() {
  // Each handler first ignores a tap that lands while the menu closes.
  auto live = [this](void (UIGameTipBox::*handler)()) {
    // The handler pointer is captured by value because the button calls this after OnCreate has
    // returned.
    return [this, handler] {
      if (!closing_) (this->*handler)();
    };
  };
  if (uiNewGameBtn) uiNewGameBtn->onClick.Add(live(&UIGameTipBox::OnNewGameBtn));
  if (uiStatsBtn) uiStatsBtn->onClick.Add(live(&UIGameTipBox::Close));
  if (uiScoreBtn) uiScoreBtn->onClick.Add(live(&UIGameTipBox::OnScoreBtn));
  if (uiRestartBtn) uiRestartBtn->onClick.Add(live(&UIGameTipBox::OnRestartBtn));
  if (uiCancelBtn) uiCancelBtn->onClick.Add(live(&UIGameTipBox::Close));
  if (uiDaily7Btn) uiDaily7Btn->onClick.Add(live(&UIGameTipBox::Close));
  if (uiDealNumberBtn) uiDealNumberBtn->onClick.Add(live(&UIGameTipBox::OnDealNumberBtn));
  // This skips the guard, but Close makes the same check, so a tap outside during the close is
  // harmless.
  if (uiBackground) engine::EventListener::Get(*uiBackground).onClick = [this](engine::Object&) { Show(false); };
}

void UIGameTipBox::Show(bool show) {
  if (!show) {
    Close();
    return;
  }
  // Without the stop, a close already waiting would hide the reopened menu when its half second
  // ran out.
  closeRoutine_.Stop();
  closing_ = false;
  object().SetActive(true);
  const GameControl* control = GameControl::gameControl;
  if (uiRestartBtn) uiRestartBtn->SetInteractive(control && CanRestart(*control));
  if (uiDealNumber) {
    // While gameInit is set no deal is on the table, so the title stays blank whatever dealNumber
    // holds.
    const bool numbered = control && !control->gameInit && control->dealNumber;
    uiDealNumber->SetText(numbered ? DealNumber::Title(*control->dealNumber) : "");
  }
  if (animation) animation->Play("AM_UI_TipBox_OP");
}

void UIGameTipBox::OnNewGameBtn() {
  GameControl* control = GameControl::gameControl;
  if (!control) return;
  control->StartNewGame();
  Close();
  AskForInterstitial();
}

void UIGameTipBox::OnRestartBtn() {
  GameControl* control = GameControl::gameControl;
  // The button's state dates from the opening of the menu, so the condition is tested again at the
  // tap.
  if (!control || !CanRestart(*control)) return;
  control->RestartGame();
  Close();
  AskForInterstitial();
}

void UIGameTipBox::OnScoreBtn() {
  if (GameControl* control = GameControl::gameControl) control->ShowLeaderBoard();
  Close();
}

void UIGameTipBox::OnDealNumberBtn() {
  Close();
  if (uiDealNumberBox) uiDealNumberBox->Show(true, nullptr);
}

void UIGameTipBox::AskForInterstitial() {
  GameControl* control = GameControl::gameControl;
  if (control && control->showSmartInterstitial)
    control->showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
}

void UIGameTipBox::Close() {
  // Hidden or already closing, the menu ignores the request, so the sound and animation are not
  // started twice.
  if (!object().activeSelf() || closing_) return;
  closing_ = true;
  closeRoutine_ = StartRoutine(DoClose());
}

// Clears the flag when the object is disabled, so IsClosing does not stay true for a hidden menu.
void UIGameTipBox::OnDisable() { closing_ = false; }

engine::Routine UIGameTipBox::DoClose() {
  if (animation) animation->Play("AM_UI_TipBox_Close");
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("main_menu_slide_out-wav");
  co_await engine::Seconds{kCloseSeconds};
  object().SetActive(false);
}
