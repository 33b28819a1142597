/*
 * Checks the figures of the game in play: elapsed time, score, moves, the win bonus and their JSON
 * text. The tests set fields on the shared Stats instance, move a fixed clock by hand and read the
 * results. AddMoves starts the clock, and Pause adds the running stretch to timeElapse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/Singleton.h"
#include "records/Stats.h"

namespace {

class StatsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine_.Shutdown();
    // Stats is shared through its singleton, so without this the next test would start with these
    // figures.
    platform::Singletons::ForgetAll();
  }
  Stats& stats() { return *Stats::Instance(); }
  // Declared before engine_, which is constructed from it.
  engine::HeadlessBackend backend_;
  engine::Engine engine_{backend_};
};

TEST_F(StatsTest, ElapsedTimeText) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"}, {59, "00:59"}, {125, "02:05"}, {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"},
      {-5, "00:00"},  // a clock set back reads as no time
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(Stats::FormatElapsed(seconds), text) << seconds;
}

TEST_F(StatsTest, WinBonusFromTimeAndMoves) {
  struct Case {
    int time, moves, score, expected;
  };
  // With 0 seconds or 0 moves the 7 points stay 7, and 301 s with 53 moves add nothing to the 10.
  const Case cases[] = {
      {120, 52, 0, 460}, {1, 1, 0, 24000 + 15600}, {301, 53, 10, 10}, {0, 20, 7, 7}, {100, 0, 7, 7},
      {-30, 20, 7, 7},  // a negative time gives no bonus
  };
  for (const Case& c : cases) {
    // SetWin adds to the score left by the row before, so each row sets all three figures again.
    stats().score = c.score;
    stats().timeElapse = c.time;
    stats().moves = c.moves;
    stats().SetWin();
    EXPECT_EQ(stats().score, c.expected) << c.time << " s, " << c.moves << " moves";
  }
}

TEST_F(StatsTest, TheClockRunsFromTheFirstMoveAndPausesOnce) {
  engine::FixedClock clock(1'000'000);
  EXPECT_EQ(stats().time(), "00:00");
  stats().AddMoves();
  // SetFixed takes milliseconds and FixedClock seconds: 1,000,075 s less 1,000,000 s is 75 s, or
  // 01:15.
  engine::Clock::SetFixed(1'000'075'000, 0);
  EXPECT_EQ(stats().time(), "01:15");
  stats().Pause();
  // A second pause must not add the stretch again, which would make 150.
  stats().Pause();
  EXPECT_EQ(stats().timeElapse, 75);
  engine::Clock::SetFixed(1'000'100'000, 0);
  EXPECT_EQ(stats().time(), "01:15") << "a paused clock stands still";
}

TEST_F(StatsTest, AClockSetBackDuringPlayNeverGoesNegative) {
  engine::FixedClock clock(1'000'000);
  stats().AddMoves();
  // A thousand seconds before the start, so the plain difference would be -1000.
  engine::Clock::SetFixed(999'000'000, 0);
  EXPECT_EQ(stats().time(), "00:00");
  stats().Pause();
  EXPECT_EQ(stats().timeElapse, 0);
  stats().moves = 10;
  // Ten moves earn nothing here because the time is 0.
  stats().SetWin();
  EXPECT_EQ(stats().score, 0);
}

TEST_F(StatsTest, AGameSpanningTheEndOf32BitTimeKeepsItsElapsedTime) {
  constexpr int64_t kLast32BitSecond = 2147483647;  // 2038-01-19 03:14:07 UTC
  engine::FixedClock clock(kLast32BitSecond - 100);
  stats().timeElapse = 30;
  stats().AddMoves();
  // The stretch crosses the limit by 150 s: 30 + 250 = 280 s, or 04:40. The 1000 s spent paused
  // below do not count, so 20 s more make 300.
  clock.AdvanceSeconds(250);
  EXPECT_EQ(stats().time(), "04:40");
  stats().Pause();
  EXPECT_EQ(stats().timeElapse, 280);
  clock.AdvanceSeconds(1000);
  stats().AddMoves();
  clock.AdvanceSeconds(20);
  EXPECT_EQ(stats().time(), "05:00") << "a stretch started after 2038 counts too";
}

TEST_F(StatsTest, CountersStopAtTheirLimit) {
  constexpr int kMax = std::numeric_limits<int>::max();
  engine::FixedClock clock(1'000'000);
  stats().score = kMax - 3;
  stats().moves = kMax;
  // The return value is the full award of 10, although the total has room for only 3.
  EXPECT_EQ(stats().Move2Site(), 10);
  EXPECT_EQ(stats().score, kMax);
  EXPECT_EQ(stats().FlipCard(), 5);
  EXPECT_EQ(stats().DrawCard(), 5);
  EXPECT_EQ(stats().score, kMax);
  stats().AddMoves();
  EXPECT_EQ(stats().moves, kMax);
  stats().timeElapse = kMax - 10;
  // AddMoves has the clock running, and 60 s exceed the 10 left.
  clock.AdvanceSeconds(60);
  stats().Pause();
  EXPECT_EQ(stats().timeElapse, kMax);
  stats().moves = 1;
  stats().timeElapse = 1;
  stats().score = kMax - 100;
  // One second and one move earn 39600, far above the 100 left.
  stats().SetWin();
  EXPECT_EQ(stats().score, kMax) << "the win bonus too";
}

TEST_F(StatsTest, ScoreFloorsAndTheRecordRoundTrips) {
  stats().score = 5;
  // The full penalty is returned, although only 5 points were there to lose.
  EXPECT_EQ(stats().MoveOutSite(), -10);
  EXPECT_EQ(stats().score, 0);
  stats().MinusScore(3);
  EXPECT_EQ(stats().score, 0);
  stats().score = 42;
  stats().moves = 7;
  stats().timeElapse = 3725;
  EXPECT_EQ(stats().ToJsonString(), R"({"score":42,"moves":7,"timeElapse":3725})");
  // Cleared first, so the figures below can come only from the text.
  stats().Reset();
  stats().FromJsonString(R"({"score":42,"moves":7,"timeElapse":3725})");
  EXPECT_EQ(stats().score, 42);
  EXPECT_EQ(stats().time(), "01:02:05");
}

}  // namespace
