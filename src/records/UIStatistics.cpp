/*
 * Fills a dialog with three columns of statistics and lets the player wipe them. Each column is a
 * table of pointers to label members, so one loop in Fill can write any column. Both opening the
 * dialog and a confirmed reset go through SetStats, which reads the figures from TotalStats again,
 * so the labels hold no state of their own that must be kept in step.
 */
#include "records/UIStatistics.h"

#include <string>

#include "control/GameControl.h"
#include "dialogs/UIConstantString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/OldUiUtils.h"

using S = UIStatistics;

// The order here must match the `figures` array in Fill, because the two are paired by index.
// Entry 3 is uiTotalWinPercentage and receives figures[3], the result of WinPercentage(). All
// entries have the same type, so a swapped pair still compiles and shows numbers under the wrong
// heading.
const S::Column S::kTotalColumn{&S::uiTotalGamesPlayed, &S::uiTotalGamesWon,  &S::uiTotalWiningStreak,
                                &S::uiTotalWinPercentage, &S::uiTotalBestMoves, &S::uiTotalBestTime,
                                &S::uiTotalBestScore,     &S::uiTotalCumulativeScore};
const S::Column S::kDraw1Column{&S::uiDraw1GamesPlayed, &S::uiDraw1GamesWon,  &S::uiDraw1WiningStreak,
                                &S::uiDraw1WinPercentage, &S::uiDraw1BestMoves, &S::uiDraw1BestTime,
                                &S::uiDraw1BestScore,     &S::uiDraw1CumulativeScore};
const S::Column S::kDraw3Column{&S::uiDraw3GamesPlayed, &S::uiDraw3GamesWon,  &S::uiDraw3WiningStreak,
                                &S::uiDraw3WinPercentage, &S::uiDraw3BestMoves, &S::uiDraw3BestTime,
                                &S::uiDraw3BestScore,     &S::uiDraw3CumulativeScore};

void UIStatistics::OnCreate() {
  // Either button may be unset and is then skipped. Both lead to the same handler, so confirming
  // and closing do the same thing.
  for (engine::Button* button : {uiConfirmBtn, uiCloseBtn})
    if (button) button->onClick.Add([this] { OnConfirmBtn(); });
  if (uiResetBtn) uiResetBtn->onClick.Add([this] { OnResetBtn(); });
}

void UIStatistics::OnShow() { SetStats(); }

void UIStatistics::SetStats() {
  const TotalStats& totals = *TotalStats::Instance();
  Fill(kTotalColumn, totals.GetTotalStats());
  Fill(kDraw1Column, totals.GetDraw1Stats());
  Fill(kDraw3Column, totals.GetDraw3Stats());
}

void UIStatistics::Fill(const Column& column, const TotalStats::Stats& stats) {
  // The percentage and the best time arrive as text from the Stats object; the other six are plain
  // numbers turned into text here.
  const std::string figures[] = {std::to_string(stats.gamePlayed), std::to_string(stats.gameWon),
                                 std::to_string(stats.winningStreak), stats.WinPercentage(),
                                 std::to_string(stats.bestMoves),     stats.BestTime(),
                                 std::to_string(stats.bestScore),     std::to_string(stats.cumulativeScore)};
  // A label that is not set is skipped without shifting the others, since the index still
  // advances.
  for (size_t i = 0; i < column.size(); ++i)
    if (engine::Label* label = this->*column[i]) label->SetText(figures[i]);
}

void UIStatistics::OnConfirmBtn() { OnClose(); }

void UIStatistics::OnResetBtn() {
  GameControl* control = GameControl::gameControl;
  // Without a GameControl the question cannot be asked, so nothing is reset.
  if (!control) return;
  control->ShowNYMessageBox(OldUi::Utils::GetLocalizationValue(UIConstantString::STATS_RESET_TIP),
                            [this](bool yes) {
                              if (!yes) return;
                              // The reset must come before SetStats, which would otherwise show
                              // the old figures again.
                              TotalStats::Instance()->ResetData();
                              SetStats();
                            },
                            false);
}
