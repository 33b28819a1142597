#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Json.h"
#include "platform/Singleton.h"

// The stored form of the current game's counters.
struct StatsData {
  int score = 0;
  int moves = 0;
  int timeElapse = 0;
  TOLVAREN_JSON_RECORD(StatsData, score, moves, timeElapse)
};

// Score, move count and playing time of the game on the table.
class Stats : public platform::Singleton<Stats> {
 public:
  static constexpr const char* saveDataName = "Stats";

  int score = 0;
  int moves = 0;
  int timeElapse = 0;

  // The elapsed-time text; recomputed while the clock runs.
  const std::string& time();
  bool pause() const { return pause_; }
  void SetPause(bool pause) { pause_ = pause; }

  void Reset();
  void AddMoves();
  void StartCounting();
  void Pause();

  int Move2Site();
  int MoveOutSite();
  int FlipCard();
  int DrawCard();
  void MinusScore(int s);
  void SetWin();

  std::string ToJsonString() const;
  void FromJsonString(const std::string& data);

  // "mm:ss", or "hh:mm:ss" from an hour on; a time below zero reads as zero.
  static std::string FormatElapsed(int seconds);

 protected:
  void OnCreate() override;

 private:
  bool running() const { return startTime_ != 0 && !pause_; }
  // The running stretch; a clock set back during play counts as no time.
  int64_t RunningSeconds() const;
  // timeElapse with the running stretch, held at int's limit.
  int ElapsedSeconds() const;
  void UpdateTime();

  std::string lastFormatTime_ = "00:00";
  int64_t startTime_ = 0;
  bool pause_ = true;
};
