/*
 * Checks the daily record: a month is stored as JSON text of 31 scores under a year_month key,
 * beside one count of crowns for all time. A score of 0 means the date is unsolved, and the
 * completed days, medals and crowns follow from that. The tests write through SetTodayScore or
 * RecordDailyWin and then read both the object and the stored text. Restart(false) begins a new
 * run on the same store, Restart(true) one without the earlier records.
 */
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "engine/core/Log.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/DataDaily.h"

namespace {

class DataDailyTest : public RecordsFixture {
 protected:
  static DataDaily& Daily() { return *DataDaily::Instance(); }
  // The list has 31 entries whatever the month's length, so February's record looks the same.
  static std::string Zeros() { return engine::ToJsonText(std::vector<int>(31, 0)); }
  // Solves days 1 … count of the month, each with 100 points.
  static void SolveFirstDays(int year, int month, int count) {
    for (int day = 1; day <= count; ++day) Daily().SetTodayScore(year, month, day, 100);
  }
};

TEST_F(DataDailyTest, MonthKeysAndAMonthNeverPlayedIsStoredAsThirtyOneZeros) {
  EXPECT_EQ(DataDaily::GetKeyName(2024, 3), "2024_3");
  EXPECT_EQ(DataDaily::GetKeyName(2023, 12), "2023_12");
  // Has to come before Solved, because the first look at a month already writes its record.
  EXPECT_EQ(Stored("2024_3"), "");
  EXPECT_FALSE(Daily().Solved(2024, 3, 7));
  EXPECT_EQ(Stored("2024_3"), Zeros()) << "looking at a month stores its record";
  EXPECT_EQ(Stored(DataDaily::allTimeCrownKey), "0");
}

TEST_F(DataDailyTest, SolvingADateTwiceCountsOneCrownAndKeepsTheLatestScore) {
  Daily().SetTodayScore(2024, 3, 7, 900);
  Daily().SetTodayScore(2024, 3, 7, 400);
  EXPECT_EQ(Daily().allTimeCrown(), 1);
  EXPECT_EQ(Daily().GetScore(2024, 3, 7), 400) << "a lower replay still replaces the score";
  EXPECT_EQ(Stored(DataDaily::allTimeCrownKey), "1");
  std::vector<int> expected(31, 0);
  // Day 7 is entry 6, as the list counts from 0.
  expected[6] = 400;
  EXPECT_EQ(Stored("2024_3"), engine::ToJsonText(expected));

  Restart(false);  // the next run reads what was stored
  EXPECT_EQ(Daily().allTimeCrown(), 1);
  EXPECT_EQ(Daily().GetScore(2024, 3, 7), 400);
}

TEST_F(DataDailyTest, TopScoreInMonthAndThePlatinumDate) {
  // A score has to beat the month's best, which is 0 while nothing is solved: 1 does, 0 does not.
  EXPECT_TRUE(Daily().TopScoreInMonth(2024, 5, 1)) << "any score tops a month with nothing solved";
  EXPECT_FALSE(Daily().TopScoreInMonth(2024, 5, 0));
  // 0 stands for no best date, since days count from 1.
  EXPECT_EQ(Daily().GetTopDay(2024, 5), 0);
  Daily().SetTodayScore(2024, 5, 3, 800);
  Daily().SetTodayScore(2024, 5, 7, 800);
  Daily().SetTodayScore(2024, 5, 9, 500);
  const std::pair<int, bool> cases[] = {{799, false}, {800, false}, {801, true}};
  for (auto [score, top] : cases) EXPECT_EQ(Daily().TopScoreInMonth(2024, 5, score), top) << score;
  EXPECT_EQ(Daily().GetTopDay(2024, 5), 3) << "the earlier of two equal best dates";
}

TEST_F(DataDailyTest, AFirstSolveEarnsACrownOrAMedal) {
  // The kind depends on the number of solved dates after the win: 10, 20 or the whole month gives
  // a medal, other counts a crown. With days 1 to 9 solved, day 10 makes ten and earns a medal. In
  // the last row day 4 is already solved, so the count stays at 10 and nothing is earned, although
  // 10 is a medal count.
  const struct {
    const char* name;
    int solvedBefore;  // days 1 … n of April 2026 (30 days) already solved
    int day;           // the date won
    DailyWinAward::Kind kind;
    int completedDays;
  } cases[] = {
      {"first date of the month", 0, 5, DailyWinAward::Kind::crown, 1},
      {"9 to 10", 9, 10, DailyWinAward::Kind::medal, 10},
      {"10 to 11", 10, 11, DailyWinAward::Kind::crown, 11},
      {"19 to 20", 19, 20, DailyWinAward::Kind::medal, 20},
      {"20 to 21", 20, 21, DailyWinAward::Kind::crown, 21},
      {"29 to 30, every date solved", 29, 30, DailyWinAward::Kind::medal, 30},
      {"a date solved before", 10, 4, DailyWinAward::Kind::none, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SolveFirstDays(2026, 4, c.solvedBefore);
    const DailyWinAward award = Daily().RecordDailyWin({2026, 4, c.day}, 100);
    EXPECT_EQ(award.kind, c.kind);
    EXPECT_EQ(award.completedDays, c.completedDays);
    EXPECT_EQ(award.date, (engine::Date{2026, 4, c.day}));
    EXPECT_EQ(Daily().GetScore(2026, 4, c.day), 100);
    // The rows use the same month, so solved days left over would change the next row's count.
    Restart(true);
  }
}

TEST_F(DataDailyTest, TheLastOpenDateOfAShortMonthEarnsTheMedal) {
  // February 2026 has 28 days, so the 28th completes the month and earns a medal though 28 is no
  // multiple of ten.
  SolveFirstDays(2026, 2, 27);
  EXPECT_EQ(Daily().RecordDailyWin({2026, 2, 28}, 100).kind, DailyWinAward::Kind::medal);
  SolveFirstDays(2026, 3, 27);
  EXPECT_EQ(Daily().RecordDailyWin({2026, 3, 28}, 100).kind, DailyWinAward::Kind::crown) << "March has 31 days";
}

TEST_F(DataDailyTest, TheTopScoreFlagIsTakenBeforeTheWinIsStored) {
  Daily().SetTodayScore(2026, 4, 2, 600);
  // 700 beats the 600 stored before. Were the win stored first, 700 would be compared with itself
  // and the flag would be false.
  EXPECT_TRUE(Daily().RecordDailyWin({2026, 4, 3}, 700).isTopScore);
  EXPECT_FALSE(Daily().RecordDailyWin({2026, 4, 4}, 700).isTopScore) << "equal to the month's best";
}

TEST_F(DataDailyTest, MedalCountsFollowTheSolvedDates) {
  const struct {
    int year, month, solved, medals;
  } cases[] = {{2026, 4, 9, 0}, {2026, 4, 10, 1}, {2026, 4, 19, 1}, {2026, 4, 20, 2},
               {2026, 4, 29, 2}, {2026, 4, 30, 3}, {2026, 5, 30, 2}, {2026, 2, 28, 3}};
  for (const auto& c : cases) {
    SolveFirstDays(c.year, c.month, c.solved);
    EXPECT_EQ(Daily().GetCompleteCount(c.year, c.month), c.solved);
    EXPECT_EQ(Daily().GetMedalCount(c.year, c.month), c.medals)
        << c.solved << " solved in " << c.year << "-" << c.month;
    Restart(true);
  }
}

TEST_F(DataDailyTest, TheAwardIsSentAsItsEvent) {
  int medalDays = 0;
  engine::Date crownDate;
  bool crownTop = false;
  int crowns = 0;
  // The listener's types have to match what the event carries: the number of completed days for a
  // medal, the date and the top-score flag for a crown.
  platform::Messenger::AddListener<int>(platform::MessageDefine::ShowDailyWinMedalAniMessage,
                                        [&](int days) { medalDays = days; });
  platform::Messenger::AddListener<engine::Date, bool>(platform::MessageDefine::ShowDailyWinCrownAniMessage,
                                                       [&](engine::Date date, bool top) {
                                                         crownDate = date;
                                                         crownTop = top;
                                                         ++crowns;
                                                       });
  DailyWinAward{DailyWinAward::Kind::medal, {2026, 4, 20}, false, 20}.Broadcast();
  DailyWinAward{DailyWinAward::Kind::crown, {2026, 4, 21}, true, 21}.Broadcast();
  // An award left at its defaults sends neither event, so the crown count stays at 1 and the medal
  // days at 20.
  DailyWinAward{}.Broadcast();
  EXPECT_EQ(medalDays, 20);
  EXPECT_EQ(crowns, 1);
  EXPECT_EQ(crownDate, (engine::Date{2026, 4, 21}));
  EXPECT_TRUE(crownTop);
  // The listeners hold references to this test's local variables and must be gone before it
  // returns.
  platform::Messenger::Cleanup();
}

TEST_F(DataDailyTest, DaysOutsideTheRecordAreNeverRead) {
  // Days run from 1 to 31; a score for 0 or 32 is dropped, adds no crown and leaves the month's 31
  // zeros as they were.
  Daily().SetTodayScore(2026, 4, 32, 500);
  Daily().SetTodayScore(2026, 4, 0, 500);
  EXPECT_EQ(Daily().GetScore(2026, 4, 0), 0);
  EXPECT_EQ(Daily().GetScore(2026, 4, 32), 0);
  EXPECT_EQ(Daily().GetScore(2026, 4, -5), 0);
  EXPECT_EQ(Daily().allTimeCrown(), 0);
  EXPECT_EQ(Stored("2026_4"), Zeros());
}

TEST_F(DataDailyTest, AnUnreadableMonthRecordIsKeptAsideAndStartsAsThirtyOneZeros) {
  // One entry too few and one too many: only a list of exactly 31 is accepted.
  const std::vector<int> thirty(30, 5), thirtyTwo(32, 5);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"not JSON", "[0,0,"},
      {"30 scores", engine::ToJsonText(thirty)},
      {"32 scores", engine::ToJsonText(thirtyTwo)},
      {"an object", R"({"1":500})"},
      {"a score that is text", R"(["500",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])"},
      {"a fraction", R"([2.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])"},
      {"a score past int", R"([4294967296,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store().Save("2026_4", c.text);
    // Set up before the first read, since that read gives the warning.
    engine::LogCapture log;
    EXPECT_EQ(Daily().GetScore(2026, 4, 31), 0);
    // The first read has already put zeros in the record's place, so this one finds a good record
    // and the warnings stay at one.
    EXPECT_EQ(Daily().GetCompleteCount(2026, 4), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // The old text is kept unchanged under another name, so nothing the player had is lost when
    // the zeros are written.
    EXPECT_EQ(KeptAside("2026_4"), c.text);
    EXPECT_EQ(Stored("2026_4"), Zeros());
    Restart(true);
  }
}

TEST_F(DataDailyTest, AnUnreadableCrownCountIsKeptAsideAndStartsAtZero) {
  // The text has to be in the store before the count is first read.
  Store().Save(DataDaily::allTimeCrownKey, "twelve");
  engine::LogCapture log;
  EXPECT_EQ(Daily().allTimeCrown(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(KeptAside(DataDaily::allTimeCrownKey), "twelve");
  EXPECT_EQ(Stored(DataDaily::allTimeCrownKey), "0");
}

}  // namespace
