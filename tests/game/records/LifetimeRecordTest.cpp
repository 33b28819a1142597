/*
 * Checks the lifetime totals: how a record turns into percentage and time text, how a finished
 * game compares with the bests of its mode, and what a reset clears. The two text tests fill a
 * bare record of their own, while the others work on the shared TotalStats instance over the
 * fixture's in-memory store.
 */
#include "RecordsFixture.h"
#include "records/ScoreStats.h"
#include "records/TotalStats.h"

namespace {

using Record = TotalStats::Stats;

class LifetimeRecordTest : public RecordsFixture {
 protected:
  static TotalStats& Totals() { return *TotalStats::Instance(); }
};

// At most two decimals, with trailing zeros dropped: 1 of 8 gives 12.5%, 2 of 3 gives 66.67%. No
// games played reads as 0%.
TEST_F(LifetimeRecordTest, WinPercentageText) {
  const struct {
    int played, won;
    const char* text;
  } cases[] = {
      {0, 0, "0%"},  {5, 0, "0%"},       {3, 1, "33.33%"}, {2, 1, "50%"},    {8, 1, "12.5%"},
      {3, 2, "66.67%"}, {1, 1, "100%"}, {7, 1, "14.29%"},
      {32, 1, "3.12%"},  // 0.03125 rounds half to even
      {160, 7, "4.37%"},  // 0.04375 is a little below in single precision (4.38% in double)
      {160, 1, "0.63%"},  // 0.00625 a little above
  };
  for (const auto& c : cases) {
    Record record;
    record.gamePlayed = c.played;
    record.gameWon = c.won;
    EXPECT_EQ(record.WinPercentage(), c.text) << c.won << " of " << c.played;
  }
}

TEST_F(LifetimeRecordTest, BestTimeText) {
  // Zero stands for no time yet. Minutes do not roll over into hours: 6000 s is 100 * 60 and reads
  // 100:00.
  const std::pair<int, const char*> cases[] = {{0, "--:--"}, {7, "00:07"}, {200, "03:20"}, {6000, "100:00"}};
  for (auto [seconds, text] : cases) {
    Record record;
    record.bestTime = seconds;
    EXPECT_EQ(record.BestTime(), text) << seconds;
  }
}

TEST_F(LifetimeRecordTest, NewBestsAreJudgedAgainstTheirModeBeforeRecording) {
  // The fifth to seventh values are the bests that the mode 1 rows meet: 100 moves, 500 points,
  // 200 seconds. Mode 3 keeps its empty record.
  Totals().draw1ModelStats = Record{4, 2, 1, true, 100, 500, 200, 900};
  const struct {
    int mode, score, moves, time;
    bool score_, moves_, time_;
  } cases[] = {
      {1, 500, 100, 200, false, false, false},  // equal is no new best
      {1, 501, 99, 199, true, true, true},
      {1, 499, 101, 201, false, false, false},
      {3, 0, 250, 900, false, true, true},   // an empty record: any moves and time are a best, score 0 is not
      {3, 1, 250, 900, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.score << " points, " << c.moves << " moves, "
                                    << c.time << " s");
    // Asking must not record: the last two rows both expect 250 moves to be a best for mode 3.
    EXPECT_EQ(Totals().IsNewBestScore(c.mode, c.score), c.score_);
    EXPECT_EQ(Totals().IsNewBestMoves(c.mode, c.moves), c.moves_);
    EXPECT_EQ(Totals().IsNewBestTime(c.mode, c.time), c.time_);
  }
}

TEST_F(LifetimeRecordTest, ResetEmptiesBothModesAndLeavesTheScoreLists) {
  // Without figures in both modes, the checks for empty records would pass even if the reset did
  // nothing.
  Totals().SetGameStats(1, true, 900, 80, 150);
  Totals().SetGameStats(3, true, 700, 90, 250);
  ScoreStats::Instance()->SetTodayScore(900, 80, 150);
  const std::string scores = Stored(ScoreStats::scoreDataListKey);
  Totals().ResetData();
  EXPECT_EQ(Totals().GetDraw1Stats(), Record{});
  EXPECT_EQ(Totals().GetDraw3Stats(), Record{});
  EXPECT_EQ(Stored(TotalStats::draw1Key), engine::ToJsonText(Record{}));
  EXPECT_EQ(Stored(TotalStats::draw3Key), engine::ToJsonText(Record{}));
  EXPECT_EQ(Stored(ScoreStats::scoreDataListKey), scores);
  EXPECT_EQ(Totals().GetTotalStats().WinPercentage(), "0%");
  EXPECT_EQ(Totals().GetTotalStats().BestTime(), "--:--");
}

}  // namespace
