/*
 * Shows the seven-day window as day marks and history rows, both filled from ScoreStats by OnShow.
 * A win arrives as a message that opens the screen, holds the won date back through pendingDay_
 * and starts a routine, which plays the mark's completion and then refreshes again. Disabling the
 * screen drops the pending date. The message listener captures this object, so OnDestroy has to
 * remove it.
 */
#include "records/UIDaily3.h"

#include "control/UIControl.h"
#include "engine/ui/Button.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/ScoreStats.h"
#include "records/UIDaily2.h"
#include "records/UIDaily3HistoryItem.h"
#include "records/UIDaily3Item.h"

void UIDaily3::OnCreate() {
  closeAniName = "AM_UI_TipBox_Close3";
  closeWait = 0.3f;
  for (size_t i = 0; i < uiDailyItemGoList.size(); ++i)
    dailyItemList.push_back(UIDaily3Item::Create(uiDailyItemGoList[i], static_cast<int>(i) + 1));
  for (size_t i = 0; i < uiDailyHistoryItemGoList.size(); ++i) {
    const bool stripe = i % 2 == 0;  // rows 1, 3, 5, 7
    dailyHistoryItemList.push_back(
        UIDaily3HistoryItem::Create(uiDailyHistoryItemGoList[i], static_cast<int>(i) + 1, "--", "--", false, stripe));
  }
  if (uiTab1SelectBtn) uiTab1SelectBtn->onClick.Add([this] { OnTab1SelectBtn(); });
  if (uiTab2SelectBtn) uiTab2SelectBtn->onClick.Add([this] { OnTab2SelectBtn(); });
  if (uiConfirmBtn) uiConfirmBtn->onClick.Add([this] { OnConfirmBtn(); });
  if (uiScoreBoardBtn && uiDaily2) uiScoreBoardBtn->onClick.Add([this] { uiDaily2->Show(true, nullptr); });
  // The bottom bar opens the screen on a won date; the animation is this screen's own.
  winListener_ = platform::Messenger::AddListener<int>(platform::MessageDefine::Show7DayWinCrownAniMessage,
                                                       [this](int dailyStatus) {
                                                         // The message reaches each copy that is listening,
                                                         // and the orientation test picks the one to react.
                                                         // Without a UIControl there is nothing to compare,
                                                         // so the copy answers.
                                                         UIControl* ui = UIControl::uiControl;
                                                         if (!ui || ui->currentOrientation == orientation)
                                                           ShowUIDailyWinCrownAni(dailyStatus);
                                                       });
}

void UIDaily3::OnDestroy() {
  platform::Messenger::RemoveListener(platform::MessageDefine::Show7DayWinCrownAniMessage, winListener_);
}

void UIDaily3::OnDisable() {
  UIDialog::OnDisable();
  pendingDay_ = -1;  // the animation's routine ended with the screen
}

void UIDaily3::OnStart() {
  if (showTabBtn) {
    SelectTab(true);
    return;
  }
  for (engine::Object* content : {uiTab1ContentGo, uiTab2ContentGo})
    if (content) content->SetActive(true);
}

void UIDaily3::OnShow() {
  const auto& status = ScoreStats::Instance()->Get7DaysStatus();
  const size_t count = std::min(status.size(), dailyItemList.size());
  UIDaily3HistoryItem* best = nullptr;
  int bestScore = 0;
  for (size_t i = 0; i < count; ++i) {
    // The label is written again on each opening, so it follows a change of language.
    if (dailyItemList[i]) dailyItemList[i]->SetDay(static_cast<int>(i) + 1);
    UIDaily3HistoryItem* row = i < dailyHistoryItemList.size() ? dailyHistoryItemList[i] : nullptr;
    // Cleared on each row first, because the best date may have changed since the last opening.
    if (row) row->ShowIcon(false);
    if (status[i].score <= 0) continue;
    // Only the mark of the pending date is held back; its history row is filled with the new score
    // straight away.
    if (dailyItemList[i] && static_cast<int>(i) != pendingDay_) dailyItemList[i]->SetState(true);
    if (!row) continue;
    row->SetData(status[i].date, std::to_string(status[i].score));
    // On equal scores the earlier date keeps the mark.
    if (status[i].score > bestScore) {
      bestScore = status[i].score;
      best = row;
    }
  }
  if (best) best->ShowIcon(true);
}

void UIDaily3::ShowUIDailyWinCrownAni(int dailyStatus) {
  object().SetActive(true);
  if (showTabBtn) SelectTab(true);
  // The dates won before stand as they are; the one just won waits for its animation.
  pendingDay_ = dailyStatus;
  OnShow();
  // OnShow merely skips the pending date, so a mark already standing as done has to be cleared
  // here for the animation to have something to change.
  if (dailyStatus >= 0 && dailyStatus < static_cast<int>(dailyItemList.size()) && dailyItemList[dailyStatus])
    dailyItemList[dailyStatus]->SetState(false);
  StartRoutine(DoWinCrownAni(dailyStatus));
}

// The glow comes on at once, the mark turns done after 0.5 s, and 1 s later the screen is
// refreshed and the glow goes off. An index outside the list gives no item: glow and mark are
// skipped, but the waits and the refresh still run.
engine::Routine UIDaily3::DoWinCrownAni(int dailyStatus) {
  UIDaily3Item* item =
      dailyStatus >= 0 && dailyStatus < static_cast<int>(dailyItemList.size()) ? dailyItemList[dailyStatus] : nullptr;
  if (uiGetCrownGo && item) {
    // There is one glow for all the marks, so it is moved beside the mark being won.
    uiGetCrownGo->SetParent(item->object().parent());
    uiGetCrownGo->SetActive(true);
  }
  co_await engine::Seconds{kCrownWait};
  // Cleared before the mark is played, so that a refresh from here on treats the date as done.
  pendingDay_ = -1;
  if (item) item->PlayDoneAni();
  co_await engine::Seconds{kCrownShow};
  OnShow();
  if (uiGetCrownGo) uiGetCrownGo->SetActive(false);
}

void UIDaily3::OnTab1SelectBtn() { SelectTab(true); }

void UIDaily3::OnTab2SelectBtn() { SelectTab(false); }

// The highlighted picture and the content of a tab switch together, so exactly one side is on for
// either value.
void UIDaily3::SelectTab(bool first) {
  if (uiTab1SelectedBtn) uiTab1SelectedBtn->SetActive(first);
  if (uiTab2SelectedBtn) uiTab2SelectedBtn->SetActive(!first);
  if (uiTab1ContentGo) uiTab1ContentGo->SetActive(first);
  if (uiTab2ContentGo) uiTab2ContentGo->SetActive(!first);
}

void UIDaily3::OnConfirmBtn() { OnClose(); }

void UIDaily3::OnEscapeKeyDown() {
  if (uiDaily2 && uiDaily2->TakesBackKey()) {
    uiDaily2->OnEscapeKeyDown();
    return;
  }
  OnClose();
}
