#include "control/UIGameWin.h"

#include <string>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/SoundManager.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/DataDaily.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "records/TotalStats.h"

void UIGameWin::OnCreate() {
  if (uiScore) uiScore->SetText("0");
  if (uiTime) uiTime->SetText("00:00");
  if (uiMoves) uiMoves->SetText("0");
  if (uiCloseBtn) uiCloseBtn->onClick.Add([this] { OnConfrimBtn(); });
  if (uiNewGameBtn) uiNewGameBtn->onClick.Add([this] { OnNewGameBtn(); });
}

void UIGameWin::Show(bool show) {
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
  if (control) control->SetEmptyHistory();
  Stats& stats = *Stats::Instance();
  stats.Pause();
  stats.SetWin();
  const int score = stats.score;
  const int moves = stats.moves;
  const int time = stats.timeElapse;
  if (uiScore) uiScore->SetText(std::to_string(score));
  if (uiTime) uiTime->SetText(Stats::FormatElapsed(time));
  if (uiMoves) uiMoves->SetText(std::to_string(moves));
  ScoreStats::Instance()->SetTodayScore(score, moves, time);
  // The day's crown or medal is the full win screen's to celebrate; the day is booked here.
  if (control && control->gameType == GameControl::GameType::daily)
    DataDaily::Instance()->RecordDailyWin(control->gameDateTime, score);
  TotalStats::Instance()->SetGameStats(GameSetting::Instance()->cardMode, true, score, moves, time);
  if (control) control->ShowCards(false);
}

void UIGameWin::OnConfrimBtn() { Show(false); }

void UIGameWin::OnNewGameBtn() {
  Show(false);
  GameControl* control = GameControl::gameControl;
  if (!control) return;
  control->StartNewGame();
  if (control->showSmartInterstitial)
    control->showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
}
