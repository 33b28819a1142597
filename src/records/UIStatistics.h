#pragma once

#include <array>

#include "dialogs/UIDialog.h"
#include "records/TotalStats.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The lifetime statistics in three columns (both draw modes, one card, three cards) of eight
// figures each, and their reset behind a yes/no question.
class UIStatistics : public UIDialog {
 public:
  engine::Label* uiTotalGamesPlayed = nullptr;
  engine::Label* uiTotalGamesWon = nullptr;
  engine::Label* uiTotalWiningStreak = nullptr;
  engine::Label* uiTotalWinPercentage = nullptr;
  engine::Label* uiTotalBestMoves = nullptr;
  engine::Label* uiTotalBestTime = nullptr;
  engine::Label* uiTotalBestScore = nullptr;
  engine::Label* uiTotalCumulativeScore = nullptr;
  engine::Label* uiDraw1GamesPlayed = nullptr;
  engine::Label* uiDraw1GamesWon = nullptr;
  engine::Label* uiDraw1WiningStreak = nullptr;
  engine::Label* uiDraw1WinPercentage = nullptr;
  engine::Label* uiDraw1BestMoves = nullptr;
  engine::Label* uiDraw1BestTime = nullptr;
  engine::Label* uiDraw1BestScore = nullptr;
  engine::Label* uiDraw1CumulativeScore = nullptr;
  engine::Label* uiDraw3GamesPlayed = nullptr;
  engine::Label* uiDraw3GamesWon = nullptr;
  engine::Label* uiDraw3WiningStreak = nullptr;
  engine::Label* uiDraw3WinPercentage = nullptr;
  engine::Label* uiDraw3BestMoves = nullptr;
  engine::Label* uiDraw3BestTime = nullptr;
  engine::Label* uiDraw3BestScore = nullptr;
  engine::Label* uiDraw3CumulativeScore = nullptr;
  engine::Button* uiConfirmBtn = nullptr;
  engine::Button* uiCloseBtn = nullptr;
  engine::Button* uiResetBtn = nullptr;

  // One column's labels in row order: played, won, streak, percentage, best moves, best time,
  // best score, cumulative score.
  using Column = std::array<engine::Label* UIStatistics::*, 8>;
  static const Column kTotalColumn, kDraw1Column, kDraw3Column;

  void OnShow() override;
  void SetStats();
  void OnConfirmBtn();
  // Asks first; only a yes resets both modes' records and shows them empty.
  void OnResetBtn();

 protected:
  void OnCreate() override;

 private:
  void Fill(const Column& column, const TotalStats::Stats& stats);
};
