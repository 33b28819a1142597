/*
 * Puts lifetime records into the save store or straight into the per-mode fields of TotalStats,
 * then compares whole records with the expected ones. Data runs from stored JSON through the
 * getters or LoadOrStore, on through SetGameStats for a finished game, and back to the store as
 * JSON. A zero in a best field stands for no best yet, which matters both when a game is added and
 * when the two modes are combined. Store and statistics are shared singletons, so seeding has to
 * come before the read it is meant to affect.
 */
#include "../settings/SettingsFixture.h"
#include "../table/TableFixture.h"
#include "control/GameSaveData.h"
#include "engine/core/Log.h"
#include "records/TotalStats.h"

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/data/PrefsStore.h"

namespace {

using Record = TotalStats::Stats;

class TotalStatsTest : public TableFixture {};
// Before any scene: the game scene's themes read the lifetime counts as it starts.
class TotalStatsStoreTest : public SettingsFixture {};

TEST_F(TotalStatsStoreTest, RecordsAreReadFromTheStoreAndAnUnreadableOneStartsAfresh) {
  GameSaveData& store = *GameSaveData::Instance();
  store.Save("draw1ModelStats", R"({"gamePlayed":9,"gameWon":4,"winningStreak":2,"lastGameResult":true,)"
                                R"("bestMoves":88,"bestScore":1200,"bestTime":240,"cumulativeScore":5000})");
  store.Save("draw3ModelStats", R"({"gamePlayed":"nine"})");
  engine::LogCapture log;
  // Asked for only after both records are stored and the log is being captured, so the values must
  // come from the store and the warning cannot slip by uncounted.
  TotalStats& stats = *TotalStats::Instance();
  EXPECT_EQ(stats.GetDraw1Stats(), (Record{9, 4, 2, true, 88, 1200, 240, 5000}));
  EXPECT_EQ(stats.GetDraw3Stats(), Record{});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the unreadable record is reported once";
  // The zero record has replaced the bad text, so a later read finds something readable.
  EXPECT_EQ(store.Load("draw3ModelStats"),
            R"({"gamePlayed":0,"gameWon":0,"winningStreak":0,"lastGameResult":false,"bestMoves":0,"bestScore":0,)"
            R"("bestTime":0,"cumulativeScore":0})");
}

// Lifetime records a little off, as another version or a hand edit might leave them: read as
// meant, or kept whole under a key of their own before the mode starts again from zero.
TEST_F(TotalStatsTest, RecordsALittleOffAreReadAsMeantOrKeptAside) {
  const std::string full = R"("winningStreak":2,"bestMoves":88,"bestScore":1200,"bestTime":240)";
  // The oversized game count is 2^32 + 5. Cut down to 32 bits it would pass for a believable 5
  // games, so the expected outcome is rejection, not a narrowed value.
  const struct {
    const char* name;
    std::string text;
    std::optional<Record> read;  // none: kept aside, the mode starts afresh
  } cases[] = {
      {"flag as 1", R"({"gamePlayed":812,"gameWon":400,)" + full + R"(,"lastGameResult":1,"cumulativeScore":9})",
       Record{812, 400, 2, true, 88, 1200, 240, 9}},
      {"missing cumulativeScore", R"({"gamePlayed":812,"gameWon":400,)" + full + R"(,"lastGameResult":false})",
       Record{812, 400, 2, false, 88, 1200, 240, 0}},
      {"extra field", R"({"gamePlayed":812,"gameWon":400,)" + full + R"(,"lastGameResult":true,"cumulativeScore":9,"coins":3})",
       Record{812, 400, 2, true, 88, 1200, 240, 9}},
      {"games beyond int", R"({"gamePlayed":4294967301,"gameWon":400,)" + full + "}", std::nullopt},
      {"score beyond 64 bits", R"({"gamePlayed":812,"cumulativeScore":99999999999999999999})", std::nullopt},
      {"huge float", R"({"gamePlayed":812,"bestTime":1e308})", std::nullopt},
      {"flag as 2", R"({"gamePlayed":812,"lastGameResult":2})", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The key of the set-aside copy contains the time, so the clock must stand still for the test
    // to name that key exactly.
    engine::FixedClock clock(1709649009);  // 2024-03-05 14:30:09 UTC
    // Each case gets an empty store, so a copy set aside by one case cannot satisfy the next. The
    // previous store is held here and put back at the end of the pass.
    auto outer = engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
    GameSaveData& store = *GameSaveData::Instance();
    store.Save("draw1ModelStats", c.text);
    engine::LogCapture quiet;
    EXPECT_EQ(store.LoadOrStore<Record>("draw1ModelStats"), c.read.value_or(Record{}));
    // Exactly one of the two outcomes shows: a readable record leaves no copy, an unreadable one
    // is copied byte for byte before zeros take its place.
    EXPECT_EQ(store.Load("draw1ModelStats.unreadable-20240305-143009"), c.read ? "" : c.text);
    EXPECT_EQ(store.Load("draw1ModelStats"), c.read ? c.text : engine::ToJsonText(Record{}))
        << "a readable record is left as it was written";
    engine::PrefsStore::Install(std::move(outer));
  }
}

TEST_F(TotalStatsTest, CountsStopAtTheirLimitInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  TotalStats& stats = *TotalStats::Instance();
  // The score starts 100 below the limit and the win adds 500, so a plain sum would pass it by
  // 400. The bests start at zero, so 90 moves and 120 seconds count as improvements although they
  // are larger numbers.
  stats.draw1ModelStats = Record{kMax, kMax, kMax, true, 0, 0, 0, kMax - 100};
  stats.SetGameStats(1, true, 500, 90, 120);
  EXPECT_EQ(stats.GetDraw1Stats(), (Record{kMax, kMax, kMax, true, 90, 500, 120, kMax}));
  EXPECT_EQ(GameSaveData::Instance()->Load<Record>("draw1ModelStats"), stats.GetDraw1Stats())
      << "the stored record reads back";

  // Adding 5 games or 7 points to a mode already at the limit would overflow, so the combined sums
  // need the same stop.
  stats.draw3ModelStats = Record{5, 5, 0, false, 0, 0, 0, 7};
  const Record total = stats.GetTotalStats();
  EXPECT_EQ(total.gamePlayed, kMax);
  EXPECT_EQ(total.gameWon, kMax);
  EXPECT_EQ(total.cumulativeScore, kMax);
}

TEST_F(TotalStatsTest, GamesUpdateCountsStreaksAndBestsOfTheirModeOnly) {
  TotalStats& stats = *TotalStats::Instance();
  // Rows build on one another. The second win improves only the time, the loss adds a game but its
  // zeros do not become bests, and the last win improves score and moves while 250 seconds leaves
  // 200 standing. The streak is expected to be 0 after the first win and 1 from the second on.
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
  // Games, wins and scores add up, while the streak takes the larger value: 1 and 3 give 3, not 4.
  // Fewest moves and best time take the smaller value but skip zeros, so 100 and 0 give 100. The
  // last result is false in the total even when both modes hold true.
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
