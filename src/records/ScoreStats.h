#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Date.h"
#include "engine/data/Json.h"
#include "platform/Singleton.h"

// One won game's score, or one date of the seven-day window; `date` is local, "yyyy-M-d".
struct ScoreData {
  int score = 0;
  int moves = 0;
  int time = 0;  // seconds
  std::string date;
  TOLVAREN_JSON_RECORD(ScoreData, score, moves, time, date)
  friend bool operator==(const ScoreData&, const ScoreData&) = default;
};

// The scores of won games for today's ranking, and the seven-day window: the best score of each
// of seven consecutive local dates. Both are stored as JSON and written at once on every change.
class ScoreStats : public platform::Singleton<ScoreStats> {
 public:
  static constexpr const char* scoreDataListKey = "scoreDataList";
  static constexpr const char* day7StatusKey = "day7Status";
  static constexpr int kWindowDays = 7;

  std::vector<ScoreData> scoreDataList;                // newest first, since the window restarted
  std::array<ScoreData, kWindowDays> day7Status;      // oldest date first; score 0: no win that day

  // Today's local date, "yyyy-M-d", from the daily clock.
  std::string Today() const;

  // Records a won game: at the front of the score list, and as today's best when it beats it.
  void SetTodayScore(int score, int moves, int time);
  // Today's scores, best first.
  std::vector<ScoreData> GetTodayTopScore() const;
  // The seven dates of the window, best score first.
  std::vector<ScoreData> Get7DaysTopScore() const;
  // Today's entry of the window; none when today is not one of its dates.
  std::optional<ScoreData> GetTodayHighScore() const;
  const std::array<ScoreData, kWindowDays>& Get7DaysStatus() const { return day7Status; }

  // Restarts the window at today with no scores, and empties the score list; both stored.
  void ResetData();
  // Reads today again and keeps the window or restarts it: a date of it passed without a win,
  // or today lies beyond it. Runs at creation and whenever the daily clock sees a new date.
  void CheckWindow();
  // Reads both lists from the store again, dropping changes the store refused to keep; the
  // window is checked as at creation.
  void ReadStored();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Whether the window still runs today: every date before today in it has a win.
  bool WindowContinues() const;
  // Whether a stored date text is today; a text that is no date never is.
  static bool IsDate(const std::string& text, engine::Date date);
  void SaveWindow();
  void SaveScoreList();

  int dayChangedListener_ = 0;
};
