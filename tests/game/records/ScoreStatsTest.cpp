/*
 * Checks the window of seven dated scores and the list of single scores kept beside it. Tests that
 * begin from stored text save it before they touch ScoreStats, because its first Instance call
 * loads both and decides whether the window continues, restarts at today or is set aside as
 * unreadable. Later scores go in through SetTodayScore and are read back from memory and from the
 * store.
 */
#include <initializer_list>
#include <vector>

#include "RecordsFixture.h"
#include "engine/core/Log.h"
#include "records/NtpClient.h"
#include "records/ScoreStats.h"

namespace {

class ScoreStatsTest : public RecordsFixture {
 protected:
  // A stored window whose first date is `first`, with these scores.
  static std::string Window(engine::Date first, std::initializer_list<int> scores) {
    std::vector<ScoreData> days;
    // The number of entries so far is the offset from `first`, so the dates run on without gaps:
    // 350 and 0 from 2026-3-9 land on 2026-3-9 and 2026-3-10. Moves and time stay 0, as in the
    // windows ScoreStats writes itself.
    for (int score : scores) days.push_back({score, 0, 0, first.AddDays(static_cast<long>(days.size())).ToYmd()});
    return engine::ToJsonText(days);
  }
  static std::string FreshWindow(engine::Date first) { return Window(first, {0, 0, 0, 0, 0, 0, 0}); }
  // The stored window with the date of entry `index` replaced by `text`.
  static std::string WithDate(const std::string& window, int index, const std::string& text) {
    // The parse result is dereferenced unchecked, so `window` must be readable text and `index`
    // one of its entries.
    auto days = *engine::FromJsonText<std::vector<ScoreData>>(window);
    days[index].date = text;
    return engine::ToJsonText(days);
  }
  static std::vector<int> Scores(const std::vector<ScoreData>& list) {
    std::vector<int> out;
    for (const ScoreData& d : list) out.push_back(d.score);
    return out;
  }
  static ScoreStats& Book() { return *ScoreStats::Instance(); }
  static std::vector<int> WindowScores() {
    const auto& days = Book().Get7DaysStatus();
    return Scores(std::vector<ScoreData>(days.begin(), days.end()));
  }
  static constexpr engine::Date kYesterday{2026, 3, 9};
  // Dated the day before kToday. Whether this entry is still there after loading tells a continued
  // window from a restarted one, which empties the list.
  static const inline std::string kOldScore = R"([{"score":400,"moves":90,"time":200,"date":"2026-3-9"}])";
};

TEST_F(ScoreStatsTest, TheWindowContinuesOrRestartsWhenTheGameStarts) {
  // A window goes on when today is among its seven dates and the dates before today have scores:
  // from 2026-3-9, scores 300, 0 continue on 2026-3-10, while 0, 0 restart. An unreadable past
  // date does no harm, but an unreadable today does: 2026-3-1O ends in the letter O, so today is
  // not found.
  const struct {
    const char* name;
    std::string window;
    bool restarts;
  } cases[] = {
      {"no window stored yet", "", true},
      {"today is the window's first date", FreshWindow(kToday), false},
      {"second date, the first one won", Window(kYesterday, {300, 0, 0, 0, 0, 0, 0}), false},
      {"second date with a zero first date", Window(kYesterday, {0, 0, 0, 0, 0, 0, 0}), true},
      {"seventh date, six won", Window(kToday.AddDays(-6), {1, 2, 3, 4, 5, 6, 0}), false},
      {"eighth date, even with seven dates won", Window(kToday.AddDays(-7), {1, 2, 3, 4, 5, 6, 7}), true},
      {"a window that lies in the future", FreshWindow(kToday.AddDays(2)), true},
      {"a first date that is no date, won", WithDate(Window(kYesterday, {300, 0, 0, 0, 0, 0, 0}), 0, "yesterday"),
       false},
      {"today written as no date", WithDate(FreshWindow(kToday), 0, "2026-3-1O"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store().Save(ScoreStats::day7StatusKey, c.window);
    Store().Save(ScoreStats::scoreDataListKey, kOldScore);
    {
      engine::LogCapture quiet;
      // The first Instance call of this run does the loading, so both saves have to come before
      // it.
      ASSERT_NE(ScoreStats::Instance(), nullptr);
    }
    if (c.restarts) {
      EXPECT_EQ(Stored(ScoreStats::day7StatusKey), FreshWindow(kToday));
      EXPECT_EQ(Book().Get7DaysStatus()[6].date, "2026-3-16");
      EXPECT_TRUE(Book().scoreDataList.empty());
      EXPECT_EQ(Stored(ScoreStats::scoreDataListKey), "[]");
    } else {
      EXPECT_EQ(Stored(ScoreStats::day7StatusKey), c.window) << "a continuing window is not rewritten";
      EXPECT_EQ(Scores(Book().scoreDataList), std::vector<int>{400});
    }
    // The instance has already loaded its data, so the next row needs a new run, and an empty
    // store to keep this row's texts out of it.
    Restart(true);
  }
}

TEST_F(ScoreStatsTest, TodaysScoresRankBestFirstAndTheWindowKeepsTheBest) {
  Store().Save(ScoreStats::day7StatusKey, Window(kYesterday, {350, 0, 0, 0, 0, 0, 0}));
  Store().Save(ScoreStats::scoreDataListKey, kOldScore);
  // Today is the window's second date. Its entry goes from 0 to 500, then 800, and 650 leaves it
  // alone.
  for (int score : {500, 800, 650}) Book().SetTodayScore(score, 100, 200);

  EXPECT_EQ(Scores(Book().GetTodayTopScore()), (std::vector<int>{800, 650, 500})) << "yesterday's 400 left out";
  EXPECT_EQ(WindowScores(), (std::vector<int>{350, 800, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(Book().GetTodayHighScore());
  // The window takes over the score only: the 100 moves and 200 seconds passed in are not in its
  // entry.
  EXPECT_EQ(*Book().GetTodayHighScore(), (ScoreData{800, 0, 0, "2026-3-10"}));
  // This list is ranked, while the window itself stays in date order.
  EXPECT_EQ(Scores(Book().Get7DaysTopScore()), (std::vector<int>{800, 350, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Scores(Book().scoreDataList), (std::vector<int>{650, 800, 500, 400})) << "newest first";
  EXPECT_EQ(Stored(ScoreStats::scoreDataListKey), engine::ToJsonText(Book().scoreDataList));
  EXPECT_EQ(Stored(ScoreStats::day7StatusKey), Window(kYesterday, {350, 800, 0, 0, 0, 0, 0}));
}

TEST_F(ScoreStatsTest, ALowerScoreLeavesTodaysBestAndADateOutsideTheWindowHasNoEntry) {
  Book().SetTodayScore(700, 80, 150);
  Book().SetTodayScore(600, 70, 140);
  EXPECT_EQ(WindowScores(), (std::vector<int>{700, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Scores(Book().GetTodayTopScore()), (std::vector<int>{700, 600}));

  Book().day7Status = {};  // a window that holds no real date
  EXPECT_FALSE(Book().GetTodayHighScore());
  // No entry carries today's date now, so the score must change nothing in the window rather than
  // land in some entry.
  Book().SetTodayScore(900, 60, 130);
  EXPECT_EQ(WindowScores(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ScoreStatsTest, ADayChangeWhileTheGameRunsMovesTheWindowOn) {
  SetClock(kToday, 23);
  Book().SetTodayScore(500, 100, 200);
  // 23:00 plus 3601 s is one second past midnight on 11 March.
  Run(3601);  // past midnight, the game left open
  EXPECT_EQ(Book().Today(), "2026-3-11");
  EXPECT_TRUE(Book().GetTodayTopScore().empty()) << "yesterday's wins are not today's";
  Book().SetTodayScore(300, 100, 200);
  EXPECT_EQ(WindowScores(), (std::vector<int>{500, 300, 0, 0, 0, 0, 0})) << "the second date's win counts";

  // This leads from 11 to 13 March. The 12th has no score, which breaks the window.
  Run(2 * 86'400);  // a whole date without a win passes
  EXPECT_EQ(Book().Get7DaysStatus()[0].date, "2026-3-13") << "the window restarted at today";
  EXPECT_EQ(WindowScores(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Book().scoreDataList.empty());
}

TEST_F(ScoreStatsTest, AnUnreadableWindowIsKeptAsideRebuiltFromTodayAndReportedOnce) {
  const std::string seven = FreshWindow(kToday);
  // Valid JSON of the wrong shape counts as unreadable too: a list must have exactly seven
  // entries, even when its first date is right.
  const struct {
    const char* name;
    std::string window;
  } cases[] = {
      {"not JSON", "[{\"score\":"},
      {"six dates", Window(kToday, {10, 0, 0, 0, 0, 0})},
      {"eight dates", Window(kToday, {10, 0, 0, 0, 0, 0, 0, 0})},
      {"no list", R"({"score":10})"},
      {"a score that is text", R"([{"score":"ten","moves":0,"time":0,"date":"2026-3-10"}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store().Save(ScoreStats::day7StatusKey, c.window);
    Store().Save(ScoreStats::scoreDataListKey, kOldScore);
    engine::LogCapture log;
    ASSERT_NE(ScoreStats::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // The key is built from the clock's present second, so the clock must not move between the
    // loading and this check.
    EXPECT_EQ(KeptAside(ScoreStats::day7StatusKey), c.window);
    EXPECT_EQ(Stored(ScoreStats::day7StatusKey), seven);
    EXPECT_TRUE(Book().scoreDataList.empty());
    Restart(true);
  }
}

TEST_F(ScoreStatsTest, AnUnreadableScoreListIsKeptAsideAndCountsAsEmptyInAContinuingWindow) {
  // The window has to continue here, since a restart would empty the score list whatever its text
  // was.
  const std::string window = Window(kYesterday, {300, 0, 0, 0, 0, 0, 0});
  const std::string list = R"([{"score":400,"moves":90])";
  Store().Save(ScoreStats::day7StatusKey, window);
  Store().Save(ScoreStats::scoreDataListKey, list);
  engine::LogCapture log;
  EXPECT_TRUE(Book().scoreDataList.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(KeptAside(ScoreStats::scoreDataListKey), list);
  EXPECT_EQ(Stored(ScoreStats::day7StatusKey), window) << "the window itself stays";
  // The list takes new scores again after the failed load, starting from nothing.
  Book().SetTodayScore(200, 50, 100);
  EXPECT_EQ(Scores(Book().GetTodayTopScore()), std::vector<int>{200});
}

}  // namespace
