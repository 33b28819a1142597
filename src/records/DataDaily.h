#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Date.h"
#include "platform/Singleton.h"

// What the first solve of a daily date earns: its crown, or a medal when it brings the month to
// 10 or 20 solved dates or to every date solved. Chosen when the win is recorded; the win screen
// sends it when the player confirms.
struct DailyWinAward {
  enum class Kind { none, crown, medal };
  Kind kind = Kind::none;
  engine::Date date;
  bool isTopScore = false;  // the crown is the month's platinum crown
  int completedDays = 0;    // the month's solved dates after the win (the medal's count)

  // Sends "ShowDailyWinMedalAniMessage" (completedDays) or "ShowDailyWinCrownAniMessage"
  // (date, isTopScore); nothing for none.
  void Broadcast() const;
};

// The daily challenges' records: one stored record per month (key year "_" month, the scores of
// days 1–31; 0 = not solved) and the count of dates ever solved. A date is solved when its score
// is above 0; the month's top date (highest score, the earliest on a tie) wears the platinum crown.
class DataDaily : public platform::Singleton<DataDaily> {
 public:
  static constexpr const char* allTimeCrownKey = "allTimeCrown";
  static constexpr int kMonthEntries = 31;
  using MonthScores = std::array<int, kMonthEntries>;

  int showingMonth = 0;  // the month the calendar shows; 0: none yet in this run
  int showingYear = 0;
  std::map<std::string, MonthScores> cachedScores;  // month records loaded so far

  int allTimeCrown() const { return allTimeCrown_; }

  // The stored score of a date; 0 when unsolved, or for a day outside 1–31.
  int GetScore(int year, int month, int day);
  bool Solved(int year, int month, int day);
  // The month's solved dates.
  int GetCompleteCount(int year, int month);
  // Whether `score` beats every stored score of the month (any score above 0 in an unsolved month).
  bool TopScoreInMonth(int year, int month, int score);
  // The month's top date (platinum crown): the day with the highest score, the earliest on a
  // tie; 0 when nothing is solved.
  int GetTopDay(int year, int month);
  // Medals earned in the month: one at 10 solved dates, two at 20, three with every date solved.
  int GetMedalCount(int year, int month);

  // Stores a daily game's score for its date, replacing an earlier one; the first solve of a
  // date adds to allTimeCrown. A day outside 1–31 is not recorded.
  void SetTodayScore(int year, int month, int day, int score);
  // A daily win as the win screen books it: the award is chosen from the month before the win,
  // then the score is stored.
  DailyWinAward RecordDailyWin(engine::Date date, int score);

  static std::string GetKeyName(int year, int month);
  // Loads a month's stored record into the cache; false when there is none that reads.
  bool CacheMonthData(int year, int month);
  // Creates a month's record of 31 zeros, stored at once and cached.
  void InitMonthData(int year, int month);
  // Forgets the cached months and reads allTimeCrown again, dropping changes the store refused
  // to keep.
  void ReadStored();

 protected:
  void OnCreate() override;

 private:
  // The month's record, loaded or created.
  MonthScores& Month(int year, int month);
  static bool IsDay(int day) { return day >= 1 && day <= kMonthEntries; }
  void SaveMonth(int year, int month);

  int allTimeCrown_ = 0;
};
