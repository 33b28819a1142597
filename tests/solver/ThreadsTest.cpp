#include <gtest/gtest.h>

#include <utility>

#include "SamplePositions.h"
#include "TableChecker.h"
#include "solver/Solver.h"

namespace solver {
namespace {

using testing::RandomDeal;
using testing::ReplayProblem;

Limits Threads(int threads) {
    Limits limits;
    limits.maxStates = std::size_t{1} << 40;
    limits.threads = threads;
    return limits;
}

// With one card per draw the positions a loss proof stores do not depend on the order they
// are searched in, so threads that hand work to each other must store exactly the positions
// one thread does: a task handed over and never searched would show as fewer. (Beside helpers
// the best-first search stores positions of its own, so it is left out here.)
TEST(Threads, ProveALossOverTheSamePositionsAsOneThread) {
    Shortcuts depthFirstOnly;
    depthFirstOnly.bestFirst = false;
    for (const std::uint64_t deal : {33u, 91u}) {
        const Position table = RandomDeal(0x5eed0000u + deal);
        const Result alone = Solve(table, 1, Threads(1), depthFirstOnly);
        ASSERT_EQ(alone.outcome, Outcome::Lost) << "deal " << deal;
        for (const int threads : {2, 4, 8}) {
            const Result together = Solve(table, 1, Threads(threads), depthFirstOnly);
            EXPECT_EQ(together.outcome, Outcome::Lost) << "deal " << deal << ", " << threads << " threads";
            EXPECT_EQ(together.states, alone.states) << "deal " << deal << ", " << threads << " threads";
        }
    }
}

// Three-card wins that only the best-first search finds: depth first they take millions of
// positions. Beside helpers that store the positions around the start at once, it must still
// find them as fast as alone; when it shared their table it often had nothing left to open.
TEST(Threads, LeaveTheBestFirstSearchItsWins) {
    Shortcuts depthFirstOnly;
    depthFirstOnly.bestFirst = false;
    Limits budget = Threads(4);
    budget.maxStates = 1'000'000;
    for (const std::uint64_t deal : {50u, 59u}) {
        const Position table = RandomDeal(0x5eed0000u + deal);
        ASSERT_EQ(Solve(table, 3, budget, depthFirstOnly).outcome, Outcome::Undecided) << "deal " << deal;
        for (int run = 0; run < 3; ++run) {
            const Result result = Solve(table, 3, budget);
            ASSERT_EQ(result.outcome, Outcome::Won) << "deal " << deal << ", run " << run;
            EXPECT_EQ(ReplayProblem(table, 3, result.steps), "") << "deal " << deal;
        }
    }
}

// Deals whose wins take thousands of positions, so that a thread other than the asking one
// often finds the win, on a line that starts with the moves of the thread that handed it over.
TEST(Threads, WinningLinesFoundByAnyThreadReplay) {
    const std::pair<int, std::uint64_t> deals[] = {
        {1, 1}, {1, 14}, {1, 50}, {1, 78}, {1, 92}, {3, 62}, {3, 77}, {3, 114}, {3, 175}, {3, 194}, {3, 199},
    };
    for (const auto& [drawCount, deal] : deals) {
        const Position table = RandomDeal(0x5eed0000u + deal);
        for (const int threads : {4, 8}) {
            const Result result = Solve(table, drawCount, Threads(threads));
            ASSERT_EQ(result.outcome, Outcome::Won) << "draw " << drawCount << ", deal " << deal;
            EXPECT_EQ(ReplayProblem(table, drawCount, result.steps), "")
                << "draw " << drawCount << ", deal " << deal << ", " << threads << " threads";
        }
    }
}

// Verdicts of threads and of one thread never differ, in both modes.
TEST(Threads, NeverChangeAVerdict) {
    for (const int drawCount : {1, 3}) {
        for (std::uint64_t deal = 60; deal < 100; ++deal) {
            const Position table = RandomDeal(0x5eed0000u + deal);
            Limits one = Threads(1);
            one.maxStates = 300'000;
            const Result alone = Solve(table, drawCount, one);
            if (alone.outcome != Outcome::Won && alone.outcome != Outcome::Lost) continue;
            const Result together = Solve(table, drawCount, Threads(4));
            EXPECT_EQ(together.outcome, alone.outcome) << "draw " << drawCount << ", deal " << deal;
        }
    }
}

}  // namespace
}  // namespace solver
