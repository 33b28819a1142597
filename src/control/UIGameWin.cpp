/*
 * Books a won game and presents it on the win pop-up. SetData writes the records as one
 * transaction, fills the labels from what was kept, prepares a celebration and starts two
 * routines. While playingAni is set the buttons do nothing; DoRateLater or hiding the screen
 * clears it. Show(true) comes before SetData, because the routines live only while the object is
 * active. Confirming sends the celebration, whereas the new-game button hides the screen without
 * sending it.
 */
#include "control/UIGameWin.h"

#include <algorithm>
#include <string>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/SoundManager.h"
#include "control/UIGetCrown.h"
#include "engine/core/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/DataDaily.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
#include "table/DealNumber.h"

namespace {

// −1 plus the seven-day dates won so far: the index of the last one, as the seven-day screen
// counts its crowns.
int SevenDayStatus() {
  // Three dates with a score above zero give 2, and none gives -1.
  const auto days = ScoreStats::Instance()->Get7DaysTopScore();
  return -1 + static_cast<int>(std::count_if(days.begin(), days.end(), [](const ScoreData& d) { return d.score > 0; }));
}

void SetLabel(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void UIGameWin::OnCreate() {
  if (uiGetCrownAniGo) uiGetCrownAniGo->Show(false);
  SetLabel(uiScore, "0");
  SetLabel(uiTime, "00:00");
  SetLabel(uiMoves, "0");
  if (uiConformBtn) uiConformBtn->onClick.Add([this] { OnConfrimBtn(); });
  if (uiCloseBtn) uiCloseBtn->onClick.Add([this] { OnConfrimBtn(); });
  if (uiNewGameBtn) uiNewGameBtn->onClick.Add([this] { OnNewGameBtn(); });
  playingAni = false;
}

void UIGameWin::Show(bool show) {
  // Hidden, nothing is pending any more: its routines end with the object's activity.
  if (!show) playingAni = false;
  object().SetActive(show);
  if (!show) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("victory-wav");
  if (ani) {
    ani->Play(kOpenClip);
    ani->Rewind();
  }
}

void UIGameWin::SetData() {
  GameControl* control = GameControl::gameControl;
  const bool daily = control && control->gameType == GameControl::GameType::daily;
  // Without a game control the win counts as a recorded free game. A daily game therefore implies
  // a control, which the daily booking below relies on.
  const bool record = !control || control->recordGame;
  const bool relaxed = GameSetting::Instance()->relax == 1;
  const int mode = GameSetting::Instance()->cardMode;
  TotalStats& totals = *TotalStats::Instance();
  ScoreStats& scores = *ScoreStats::Instance();
  DataDaily& days = *DataDaily::Instance();

  // The win lands whole or not at all: a kill between clearing the saved game and booking the
  // result must not lose the win.
  engine::PrefsStore::Transaction transaction(engine::PrefsStore::Current());
  if (control) control->SetEmptyHistory();
  if (uiConformBtn) uiConformBtn->object().SetActive(daily);
  const bool numbered = control && !daily && control->dealNumber;
  SetLabel(uiDealNumber, numbered ? DealNumber::Title(*control->dealNumber) : "");
  if (uiResultsGo) uiResultsGo->SetActive(!relaxed);
  if (uiRelaxGo) uiRelaxGo->SetActive(relaxed);
  if (uiNewGameBtn) uiNewGameBtn->object().SetActive(!daily);

  Stats& stats = *Stats::Instance();
  // The clock stops before the win is scored, and the three values are read only afterwards, so
  // the score includes the bonus.
  stats.Pause();
  stats.SetWin();
  const int score = stats.score;
  const int time = stats.timeElapse;
  const int moves = stats.moves;
  // Asked before SetGameStats books this game; afterwards the win would be compared with itself.
  const bool newBestMoves = record && totals.IsNewBestMoves(mode, moves);
  const bool newBestScore = record && totals.IsNewBestScore(mode, score);
  const bool newBestTime = record && totals.IsNewBestTime(mode, time);
  SetLabel(uiScore, std::to_string(score));
  SetLabel(uiTime, Stats::FormatElapsed(time));
  SetLabel(uiMoves, std::to_string(moves));

  // Counted before today's score is booked, so a newly won date shows as a rise: 1 before and 2
  // after earns the crown.
  const int sevenDaysBefore = SevenDayStatus();
  // The daily award is chosen from the month as it stood before this win.
  DailyWinAward award;
  // An unrecorded game skips the bookings, but the transaction still commits the cleared saved
  // game.
  if (record) {
    scores.SetTodayScore(score, moves, time);
    if (daily) award = days.RecordDailyWin(control->gameDateTime, score);
    totals.SetGameStats(mode, true, score, moves, time);
  }
  const bool booked = transaction.Commit();
  if (!booked) {
    engine::LogError("UIGameWin: the win could not be recorded; the saved game and the records stay as they were");
    // The records in memory may already hold this win, so they are read again and the labels below
    // show what is stored.
    totals.ReadStored();
    scores.ReadStored();
    days.ReadStored();
  }

  const auto today = scores.GetTodayTopScore();
  SetLabel(uiTodayBest, std::to_string(today.empty() ? 0 : today.front().score));
  SetLabel(uiRecord, std::to_string(totals.GetTotalStats().bestScore));
  const int sevenDaysAfter = SevenDayStatus();

  // Drops a celebration left from an earlier win, for instance when the player chose a new game
  // instead of confirming.
  confirmCallback = nullptr;
  playGetCrownAni = false;
  // A daily award goes before a seven-day crown, so one win sends at most one celebration. Neither
  // is offered when the booking failed.
  if (booked && award.kind != DailyWinAward::Kind::none) {
    playGetCrownAni = true;
    // The award is captured by value because the callback runs long after this method's local is
    // gone.
    confirmCallback = [award] { award.Broadcast(); };
  } else if (booked && sevenDaysAfter > sevenDaysBefore) {
    playGetCrownAni = true;
    confirmCallback = [sevenDaysAfter] {
      platform::Messenger::Broadcast(platform::MessageDefine::Show7DayWinCrownAniMessage, sevenDaysAfter);
    };
  }
  if (uiGetCrownAniGo) uiGetCrownAniGo->Show(playGetCrownAni);

  // Both routines of an earlier win are stopped, or its timer could release the buttons early for
  // this one.
  bestRecordRoutine_.Stop();
  bestRecordRoutine_ = StartRoutine(DoBestRecordAni(newBestMoves, newBestScore, newBestTime));
  // Without a new best the buttons are not blocked here.
  if (newBestMoves || newBestScore || newBestTime) playingAni = true;
  rateRoutine_.Stop();
  rateRoutine_ = StartRoutine(DoRateLater());

  if (control) {
    control->ShowCards(false);
    control->ShowDailyBottomTip();
  }
}

engine::Routine UIGameWin::DoBestRecordAni(bool moves, bool score, bool time) {
  const std::array<bool, 3> flags{moves, score, time};
  // Set before the wait and for all three values, so marks left from an earlier win are switched
  // off at once.
  for (int i = 0; i < 3; ++i) {
    if (uiRecordBar[i]) uiRecordBar[i]->SetActive(flags[i]);
    if (uiRecordStar[i]) uiRecordStar[i]->SetActive(flags[i]);
  }
  co_await engine::Seconds{kHighlightDelay};
  const std::array<engine::Animator*, 3> animations{bestMoveAni, bestScoreAni, bestTimeAni};
  for (int i = 0; i < 3; ++i) {
    if (!flags[i] || !animations[i]) continue;
    animations[i]->Play(kBestRecordClip);
    animations[i]->Rewind();
  }
  // Sounds once however many records fell.
  if (moves || score || time)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("new_record");
}

engine::Routine UIGameWin::DoRateLater() {
  co_await engine::Seconds{kButtonsBlocked};
  playingAni = false;
  // The rating prompt is never due after a win: no prompt of the game carries a rating lock.
}

void UIGameWin::OnConfrimBtn() {
  if (playingAni) return;
  if (playGetCrownAni && confirmCallback) {
    // Taken out and cleared before the call, so that a confirm arriving during the celebration
    // cannot send it twice.
    auto celebrate = std::move(confirmCallback);
    confirmCallback = nullptr;
    celebrate();
  }
  Show(false);
}

void UIGameWin::OnNewGameBtn() {
  if (playingAni) return;
  Show(false);
  GameControl* control = GameControl::gameControl;
  if (!control) return;
  control->StartNewGame();
  // The hook is optional, and the count of played games is read after the new game has started.
  if (control->showSmartInterstitial)
    control->showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
}
