/*
 * Asks whether to play; the buttons and the back key all go through Answer, which hands the reply
 * on when the notice closes.
 */
#include "records/UIDailyNotice.h"

#include "engine/ui/Button.h"

void UIDailyNotice::OnCreate() {
  closeAniName = "AM_TipBox_CL";
  if (uiLaterBtn) uiLaterBtn->onClick.Add([this] { Answer(false); });
  if (uiCloseBtn) uiCloseBtn->onClick.Add([this] { Answer(false); });
  if (uiPlayBtn) uiPlayBtn->onClick.Add([this] { Answer(true); });
}

void UIDailyNotice::OnEscapeKeyDown() { Answer(false); }

void UIDailyNotice::OnShow() { answered_ = false; }

void UIDailyNotice::Answer(bool play) {
  // Further taps during closing are dropped, so they cannot replace the first reply.
  if (!IsShowing() || answered_) return;
  answered_ = true;
  closeCallback = [this, play] {
    if (nyCallback) nyCallback(play);
  };
  OnClose();
}
