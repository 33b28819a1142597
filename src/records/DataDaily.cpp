/*
 * Keeps one array of 31 day scores per month and a running count of first solves, and turns a
 * recorded win into its award. Queries and SetTodayScore reach a month through Month, which tries
 * the cache, then the store, and otherwise stores a fresh record of zeros, so even a query can
 * write. A win goes through RecordDailyWin, which compares it with the month before SetTodayScore
 * changes that month.
 */
#include "records/DataDaily.h"

#include <algorithm>

#include <fmt/format.h>

#include "control/GameSaveData.h"
#include "engine/core/Math.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/ExactList.h"

namespace {
using MonthRecord = ExactList<int, DataDaily::kMonthEntries>;

constexpr int kFirstMedalDays = 10;
constexpr int kSecondMedalDays = 20;
}  // namespace

void DailyWinAward::Broadcast() const {
  using platform::MessageDefine;
  switch (kind) {
    case Kind::medal:
      platform::Messenger::Broadcast(MessageDefine::ShowDailyWinMedalAniMessage, completedDays);
      break;
    case Kind::crown:
      platform::Messenger::Broadcast(MessageDefine::ShowDailyWinCrownAniMessage, date, isTopScore);
      break;
    case Kind::none:
      break;
  }
}

void DataDaily::OnCreate() {
  ReadStored();
  showingYear = 0;
  showingMonth = 0;
}

void DataDaily::ReadStored() {
  cachedScores.clear();
  allTimeCrown_ = GameSaveData::Instance()->LoadOrStore<int>(allTimeCrownKey, 0);
}

std::string DataDaily::GetKeyName(int year, int month) { return fmt::format("{}_{}", year, month); }

// A failed load leaves the cache untouched, which lets Month tell a missing record from a month of
// zeros.
bool DataDaily::CacheMonthData(int year, int month) {
  const std::string key = GetKeyName(year, month);
  if (cachedScores.contains(key)) return true;
  auto stored = GameSaveData::Instance()->Load<MonthRecord>(key);
  if (!stored) return false;
  cachedScores[key] = stored->items;
  return true;
}

void DataDaily::InitMonthData(int year, int month) {
  cachedScores[GetKeyName(year, month)] = MonthScores{};
  SaveMonth(year, month);
}

DataDaily::MonthScores& DataDaily::Month(int year, int month) {
  if (!CacheMonthData(year, month)) InitMonthData(year, month);
  return cachedScores[GetKeyName(year, month)];
}

void DataDaily::SaveMonth(int year, int month) {
  GameSaveData::Instance()->Save(GetKeyName(year, month), MonthRecord{cachedScores[GetKeyName(year, month)]});
}

int DataDaily::GetScore(int year, int month, int day) {
  const MonthScores& scores = Month(year, month);
  return IsDay(day) ? scores[day - 1] : 0;
}

bool DataDaily::Solved(int year, int month, int day) { return GetScore(year, month, day) != 0; }

int DataDaily::GetCompleteCount(int year, int month) {
  const MonthScores& scores = Month(year, month);
  return static_cast<int>(std::count_if(scores.begin(), scores.end(), [](int s) { return s > 0; }));
}

// The comparison is strict against all 31 entries, so a tie with the best score fails: with a best
// of 500, another 500 gives false.
bool DataDaily::TopScoreInMonth(int year, int month, int score) {
  const MonthScores& scores = Month(year, month);
  return std::all_of(scores.begin(), scores.end(), [score](int s) { return score > s; });
}

int DataDaily::GetTopDay(int year, int month) {
  const MonthScores& scores = Month(year, month);
  int topDay = 0;
  for (int day = 1; day <= kMonthEntries; ++day)
    if (scores[day - 1] > 0 && (topDay == 0 || scores[day - 1] > scores[topDay - 1])) topDay = day;
  return topDay;
}

// Every comparison that holds adds 1, so in a 30-day month 9 solved dates give 0, 10 give 1, 20
// give 2 and 30 give 3. The check on days keeps a month length of 0 from counting as complete.
int DataDaily::GetMedalCount(int year, int month) {
  const int solved = GetCompleteCount(year, month);
  const int days = engine::Date::DaysInMonth(year, month);
  return (solved >= kFirstMedalDays) + (solved >= kSecondMedalDays) + (days > 0 && solved >= days);
}

void DataDaily::SetTodayScore(int year, int month, int day, int score) {
  if (!IsDay(day)) return;
  MonthScores& scores = Month(year, month);
  // Only an entry still at 0 raises the counter, so replaying a solved date changes its score but
  // not allTimeCrown.
  if (scores[day - 1] == 0) {
    allTimeCrown_ = engine::SaturatingAdd(allTimeCrown_, 1);
    GameSaveData::Instance()->Save(allTimeCrownKey, allTimeCrown_);
  }
  scores[day - 1] = score;
  SaveMonth(year, month);
}

DailyWinAward DataDaily::RecordDailyWin(engine::Date date, int score) {
  DailyWinAward award;
  award.date = date;
  // This check and the next must run before SetTodayScore: afterwards the score would be compared
  // with itself and the date would already count as solved.
  award.isTopScore = TopScoreInMonth(date.year, date.month, score);
  const bool solvedBefore = Solved(date.year, date.month, date.day);
  SetTodayScore(date.year, date.month, date.day, score);
  award.completedDays = GetCompleteCount(date.year, date.month);
  if (!solvedBefore) {
    const bool medal = award.completedDays == kFirstMedalDays || award.completedDays == kSecondMedalDays ||
                       award.completedDays == engine::Date::DaysInMonth(date.year, date.month);
    award.kind = medal ? DailyWinAward::Kind::medal : DailyWinAward::Kind::crown;
  }
  return award;
}
