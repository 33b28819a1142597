/*
 * Fills the seven-day score board from ScoreStats. OnCreate builds the rows and hooks up the
 * controls, and the refresh methods then rewrite those same rows, so a refresh before OnCreate
 * finds no rows to fill. Opening the board rereads the scores, since none are cached here. The two
 * tab toggles hold the choice of page, and OnToggleChange derives the visible content from them. A
 * new game is started from the close callback, after the dialog has been told to close.
 */
#include "records/UIDaily2.h"

#include <algorithm>

#include "control/GameControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "records/ScoreStats.h"
#include "records/UIDaily2Item.h"
#include "services/VanteloUtils.h"

namespace {

// A slot whose row could not be made still gets a null entry, so row i keeps matching score i. The
// refresh methods therefore check each row before using it.
std::vector<UIDaily2Item*> MakeRows(const std::vector<engine::Object*>& slots) {
  std::vector<UIDaily2Item*> rows;
  for (size_t i = 0; i < slots.size(); ++i) {
    UIDaily2Item* row = UIDaily2Item::Create(slots[i]);
    if (row) {
      row->SetEmpty();
      row->SetNum(static_cast<int>(i) + 1);
    }
    rows.push_back(row);
  }
  return rows;
}

void SetToggle(engine::Toggle* toggle, bool on) {
  if (toggle) toggle->SetValue(on);
}

}  // namespace

void UIDaily2::OnCreate() {
  for (engine::Toggle* tab : uiTabToggle)
    if (tab) tab->onChange.Add([this](bool) { OnToggleChange(); });
  todayItemList = MakeRows(todayList);
  day7ItemList = MakeRows(day7List);
  for (engine::Toggle* crown : {uiCrown01, uiCrown03, uiCrown07}) SetToggle(crown, false);
  if (uiConfirmBtn) uiConfirmBtn->onClick.Add([this] { OnConfirmBtn(); });
  if (uiNewGameBtn) uiNewGameBtn->onClick.Add([this] { OnNewGameBtn(); });
  if (uiTipBGGo) engine::EventListener::Get(*uiTipBGGo).onPress = [this](engine::Object&, bool pressed) {
    OnTipBGPress(pressed);
  };
}

void UIDaily2::OnStart() {
  RefreshAll();
  SetToggle(uiTabToggle[0], true);
  // Called directly so that the visible content matches the tab whether or not SetValue reports a
  // change.
  OnToggleChange();
}

void UIDaily2::OnShow() {
  RefreshAll();
  // The tip belongs to a held press, so one left up by an earlier opening is hidden here.
  OnTipBGPress(false);
}

void UIDaily2::RefreshAll() {
  RefreshTopList();
  Refresh7DaysBar();
  RefreshTodayTip();
  RefreshDay7TopList();
}

// Rows past the scores are emptied: after midnight or a restarted window they would otherwise
// still show scores that are no longer today's or the window's.
void UIDaily2::RefreshTopList() {
  const std::vector<ScoreData> today = ScoreStats::Instance()->GetTodayTopScore();
  for (size_t i = 0; i < todayItemList.size(); ++i) {
    if (!todayItemList[i]) continue;
    // The mark goes to the first row, which relies on GetTodayTopScore returning the best score
    // first.
    if (i < today.size()) todayItemList[i]->SetData(today[i].date, today[i].score, i == 0);
    else todayItemList[i]->SetEmpty();
  }
}

void UIDaily2::RefreshDay7TopList() {
  const std::vector<ScoreData> days = ScoreStats::Instance()->Get7DaysTopScore();
  for (size_t i = 0; i < day7ItemList.size(); ++i) {
    if (!day7ItemList[i]) continue;
    // A zero counts as no score: with 500, 300 and 0, rows 1 and 2 are filled and row 3 shows
    // dashes.
    if (i < days.size() && days[i].score != 0) day7ItemList[i]->SetData(days[i].date, days[i].score, i == 0);
    else day7ItemList[i]->SetEmpty();
  }
}

void UIDaily2::Refresh7DaysBar() {
  // The last refresh may have hidden a toggle behind the record mark, and the best date may have
  // moved since, so both are reset first.
  for (engine::Toggle* day : uiDay7Toggle) {
    SetToggle(day, false);
    if (day) day->object().SetActive(true);
  }
  for (engine::Object* record : uiDay7Record)
    if (record) record->SetActive(false);
  const auto& status = ScoreStats::Instance()->Get7DaysStatus();
  // The shortest list sets the bound, so the loop can index the status and the toggles directly.
  // The record marks are not part of it and are checked on their own below.
  const size_t count = std::min({status.size(), day7List.size(), uiDay7Toggle.size()});
  int scored = 0, bestScore = 0;
  int best = -1;
  for (size_t i = 0; i < count; ++i) {
    const bool won = status[i].score > 0;
    SetToggle(uiDay7Toggle[i], won);
    if (won) ++scored;
    // The strict comparison lets the earlier date keep a tie: 300, 500, 500 marks index 1. With no
    // scores best stays -1 and no mark is shown.
    if (status[i].score > bestScore) {
      bestScore = status[i].score;
      best = static_cast<int>(i);
    }
  }
  // Each crown looks at its own date, not at a running count: wins on the first two dates light
  // the first crown but not the one at the third. The count test comes first to keep the index in
  // range.
  SetToggle(uiCrown01, count > 0 && status[0].score > 0);
  SetToggle(uiCrown03, count > 2 && status[2].score > 0);
  SetToggle(uiCrown07, count > 6 && status[6].score > 0);
  if (best >= 0) {
    if (uiDay7Toggle[best]) uiDay7Toggle[best]->object().SetActive(false);
    if (best < static_cast<int>(uiDay7Record.size()) && uiDay7Record[best]) uiDay7Record[best]->SetActive(true);
  }
  // The bar counts the dates with a score wherever they fall in the window; they need not be
  // consecutive.
  if (uiDay7Bar) uiDay7Bar->SetValue(static_cast<float>(scored) / ScoreStats::kWindowDays);
}

void UIDaily2::RefreshTodayTip() {
  const ScoreStats& scores = *ScoreStats::Instance();
  if (uiTodayTipDate) uiTodayTipDate->SetText(scores.Today());
  std::string score = "--", time = "--", moves = "--";
  const std::vector<ScoreData> today = scores.GetTodayTopScore();
  // Score and moves come from the first entry, but the time is the shortest of today's games:
  // entries of 900 points in time 120 and 700 points in time 80 show 900 with 80.
  if (!today.empty()) {
    score = std::to_string(today.front().score);
    moves = std::to_string(today.front().moves);
    const auto faster = [](const ScoreData& a, const ScoreData& b) { return a.time < b.time; };
    const auto fastest = std::min_element(today.begin(), today.end(), faster);
    time = Vantelo::Utils::FormatTime(fastest->time);
  }
  if (uiTodayTipScore) uiTodayTipScore->SetText(score);
  if (uiTodayTipTime) uiTodayTipTime->SetText(time);
  if (uiTodayTipMoves) uiTodayTipMoves->SetText(moves);
}

void UIDaily2::OnToggleChange() {
  if (todayGo) todayGo->SetActive(uiTabToggle[0] && uiTabToggle[0]->value());
  if (day7Go) day7Go->SetActive(uiTabToggle[1] && uiTabToggle[1]->value());
  if (day30Go) day30Go->SetActive(false);
}

void UIDaily2::OnTipBGPress(bool pressed) {
  if (uiTodayTipGo) uiTodayTipGo->SetActive(pressed);
}

void UIDaily2::OnNewGameBtn() {
  // Set before OnClose so that it is in place when the dialog closes. The game control is looked
  // up only when the callback runs, and without one no game starts.
  closeCallback = [] {
    GameControl* control = GameControl::gameControl;
    if (!control) return;
    control->ShowTable(true);
    control->StartNewGame();
  };
  if (uiOpener) uiOpener->OnClose();
  OnClose();
}

void UIDaily2::OnConfirmBtn() { OnClose(); }
