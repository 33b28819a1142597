#pragma once

#include <string>

#include "engine/data/Json.h"
#include "platform/Singleton.h"

// Lifetime statistics, kept apart for the one-card and the three-card mode, each stored as
// JSON under its own key and written at once on every change. Counts stop at int's limit.
class TotalStats : public platform::Singleton<TotalStats> {
 public:
  static constexpr const char* draw1Key = "draw1ModelStats";
  static constexpr const char* draw3Key = "draw3ModelStats";

  // One mode's record; the JSON keys follow the field order.
  struct Stats {
    int gamePlayed = 0;
    int gameWon = 0;
    int winningStreak = 0;
    bool lastGameResult = false;
    int bestMoves = 0;  // 0: no record yet
    int bestScore = 0;
    int bestTime = 0;   // seconds; 0: no record yet
    int cumulativeScore = 0;
    // "0%" with no game won; else the share won, rounded to 0.01 %: "33.33%", "50%", "12.5%".
    std::string WinPercentage() const;
    // "--:--" without a record; else minutes (not wrapped at 60) and seconds: "03:20".
    std::string BestTime() const;
    TOLVAREN_JSON_RECORD(Stats, gamePlayed, gameWon, winningStreak, lastGameResult, bestMoves, bestScore,
                         bestTime, cumulativeScore)
    friend bool operator==(const Stats&, const Stats&) = default;
  };

  Stats draw1ModelStats;
  Stats draw3ModelStats;

  const Stats& GetDraw1Stats() const { return draw1ModelStats; }
  const Stats& GetDraw3Stats() const { return draw3ModelStats; }
  // Both modes together: counts summed, the better best values; not stored.
  Stats GetTotalStats() const;

  // Asked before the game is recorded, against `mode`'s record.
  bool IsNewBestScore(int mode, int score) const;
  bool IsNewBestMoves(int mode, int moves) const;
  bool IsNewBestTime(int mode, int time) const;

  // Records one game of `mode` (1: one card, anything else: three) and stores that mode.
  void SetGameStats(int mode, bool result, int score, int moves, int time);
  // Both modes back to empty records, stored; the score lists are not touched.
  void ResetData();
  // Reads both records from the store again, dropping changes the store refused to keep.
  void ReadStored();

 protected:
  void OnCreate() override;

 private:
  const Stats& Mode(int mode) const { return mode == 1 ? draw1ModelStats : draw3ModelStats; }
};
