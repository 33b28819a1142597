/*
 * Updates one of two lifetime records after a game, picked by mode, and saves just that one;
 * totals are merged from both on request. Zero stands for a missing record in moves and time,
 * where smaller is better, so those two need special comparisons, while a plain larger-than test
 * serves the score.
 */
#include "records/TotalStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "control/GameSaveData.h"
#include "engine/core/Math.h"
#include "services/VanteloUtils.h"

namespace {
// The smaller of two values where 0 means "no record".
int BestOfRecorded(int a, int b) {
  // A plain minimum would let the empty mode win: 0 and 85 must give 85, not 0.
  if (a == 0) return b;
  if (b == 0) return a;
  return std::min(a, b);
}

// A best value where 0 means "no record": the first game sets it, a smaller non-zero one beats it.
void KeepSmaller(int& best, int value) {
  // An empty best now equals value, so the next test changes nothing; a zero value leaves an
  // existing record alone.
  if (best == 0) best = value;
  if (value != 0 && value < best) best = value;
}
}  // namespace

void TotalStats::OnCreate() { ReadStored(); }

void TotalStats::ReadStored() {
  GameSaveData& store = *GameSaveData::Instance();
  draw1ModelStats = store.LoadOrStore<Stats>(draw1Key);
  draw3ModelStats = store.LoadOrStore<Stats>(draw3Key);
}

TotalStats::Stats TotalStats::GetTotalStats() const {
  const Stats& a = draw1ModelStats;
  const Stats& b = draw3ModelStats;
  Stats total;
  total.gamePlayed = engine::SaturatingAdd(a.gamePlayed, b.gamePlayed);
  total.gameWon = engine::SaturatingAdd(a.gameWon, b.gameWon);
  total.cumulativeScore = engine::SaturatingAdd(a.cumulativeScore, b.cumulativeScore);
  // A streak belongs to a single mode, so the larger one is taken instead of a sum: 3 and 5 give
  // 5.
  total.winningStreak = std::max(a.winningStreak, b.winningStreak);
  total.bestScore = std::max(a.bestScore, b.bestScore);
  total.bestMoves = BestOfRecorded(a.bestMoves, b.bestMoves);
  total.bestTime = BestOfRecorded(a.bestTime, b.bestTime);
  total.lastGameResult = false;
  return total;
}

void TotalStats::SetGameStats(int mode, bool result, int score, int moves, int time) {
  Stats& stats = mode == 1 ? draw1ModelStats : draw3ModelStats;
  stats.gamePlayed = engine::SaturatingAdd(stats.gamePlayed, 1);
  if (result) {
    stats.gameWon = engine::SaturatingAdd(stats.gameWon, 1);
    // Reads the previous game's result, so it must run before lastGameResult is overwritten below;
    // the first win after a loss adds nothing to the streak.
    if (stats.lastGameResult) stats.winningStreak = engine::SaturatingAdd(stats.winningStreak, 1);
  }
  stats.lastGameResult = result;
  KeepSmaller(stats.bestMoves, moves);
  if (stats.bestScore == 0 || stats.bestScore < score) stats.bestScore = score;
  KeepSmaller(stats.bestTime, time);
  stats.cumulativeScore = engine::SaturatingAdd(stats.cumulativeScore, score);
  GameSaveData::Instance()->Save(mode == 1 ? draw1Key : draw3Key, stats);
}

bool TotalStats::IsNewBestScore(int mode, int score) const { return Mode(mode).bestScore < score; }

// Without a record any count is a new best; an equal count is not.
bool TotalStats::IsNewBestMoves(int mode, int moves) const {
  const int best = Mode(mode).bestMoves;
  return best == 0 || moves < best;
}

bool TotalStats::IsNewBestTime(int mode, int time) const {
  const int best = Mode(mode).bestTime;
  return best == 0 || time < best;
}

void TotalStats::ResetData() {
  draw1ModelStats = Stats{};
  draw3ModelStats = Stats{};
  GameSaveData& store = *GameSaveData::Instance();
  store.Save(draw1Key, draw1ModelStats);
  store.Save(draw3Key, draw3ModelStats);
}

std::string TotalStats::Stats::WinPercentage() const {
  if (gamePlayed == 0 || gameWon == 0) return "0%";
  // The share in single precision, then to four decimals with halves to even (1 of 32: 3.12%).
  const double share = static_cast<float>(gameWon) / static_cast<float>(gamePlayed);
  // 2 of 3 becomes 6666.67, then 6667, then 0.6667, shown as 66.67%.
  const double rounded = std::nearbyint(share * 10000) / 10000;
  // Fifteen significant digits hide the binary noise of the multiplication, and the g format drops
  // trailing zeros.
  return fmt::format("{:.15g}%", rounded * 100);
}

std::string TotalStats::Stats::BestTime() const {
  return bestTime == 0 ? "--:--" : Vantelo::Utils::FormatTime(bestTime);
}
