#include "../table/TableFixture.h"
#include "control/GameSaveData.h"
#include "engine/core/Log.h"
#include "records/TotalStats.h"

namespace {

using Record = TotalStats::Stats;

class TotalStatsTest : public TableFixture {};

TEST_F(TotalStatsTest, RecordsAreReadFromTheStoreAndAnUnreadableOneStartsAfresh) {
  GameSaveData& store = *GameSaveData::Instance();
  store.Save("draw1ModelStats", R"({"gamePlayed":9,"gameWon":4,"winningStreak":2,"lastGameResult":true,)"
                                R"("bestMoves":88,"bestScore":1200,"bestTime":240,"cumulativeScore":5000})");
  store.Save("draw3ModelStats", R"({"gamePlayed":"nine"})");
  engine::LogCapture log;
  TotalStats& stats = *TotalStats::Instance();
  EXPECT_EQ(stats.GetDraw1Stats(), (Record{9, 4, 2, true, 88, 1200, 240, 5000}));
  EXPECT_EQ(stats.GetDraw3Stats(), Record{});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the unreadable record is reported once";
  EXPECT_EQ(store.Load("draw3ModelStats"),
            R"({"gamePlayed":0,"gameWon":0,"winningStreak":0,"lastGameResult":false,"bestMoves":0,"bestScore":0,)"
            R"("bestTime":0,"cumulativeScore":0})");
}

TEST_F(TotalStatsTest, GamesUpdateCountsStreaksAndBestsOfTheirModeOnly) {
  TotalStats& stats = *TotalStats::Instance();
  const struct {
    bool result;
    int score, moves, time;
    Record after;
  } games[] = {
      {true, 500, 120, 300, {1, 1, 0, true, 120, 500, 300, 500}},
      {true, 400, 150, 200, {2, 2, 1, true, 120, 500, 200, 900}},
      {false, 0, 0, 0, {3, 2, 1, false, 120, 500, 200, 900}},
      {true, 700, 90, 250, {4, 3, 1, true, 90, 700, 200, 1600}},
  };
  for (const auto& g : games) {
    stats.SetGameStats(3, g.result, g.score, g.moves, g.time);
    EXPECT_EQ(stats.GetDraw3Stats(), g.after) << "after game " << (&g - games) + 1;
  }
  EXPECT_EQ(stats.GetDraw1Stats(), Record{});
  EXPECT_EQ(GameSaveData::Instance()->Load("draw3ModelStats"), engine::ToJsonText(stats.GetDraw3Stats()));
}

TEST_F(TotalStatsTest, BothModesCombineIntoTheBetterBestsAndTheSums) {
  TotalStats& stats = *TotalStats::Instance();
  const struct {
    const char* name;
    Record draw1, draw3, total;
  } cases[] = {
      {"only one mode has bests", {4, 2, 1, true, 100, 300, 200, 600}, {3, 0, 0, false, 0, 0, 0, 0},
       {7, 2, 1, false, 100, 300, 200, 600}},
      {"both have bests", {4, 2, 1, true, 100, 300, 200, 600}, {5, 4, 3, true, 80, 900, 260, 2000},
       {9, 6, 3, false, 80, 900, 200, 2600}},
      {"neither has bests", {}, {}, {}},
  };
  for (const auto& c : cases) {
    stats.draw1ModelStats = c.draw1;
    stats.draw3ModelStats = c.draw3;
    EXPECT_EQ(stats.GetTotalStats(), c.total) << c.name;
  }
}

}  // namespace
