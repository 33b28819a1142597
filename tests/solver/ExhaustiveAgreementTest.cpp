#include <gtest/gtest.h>

#include "ExhaustiveSearch.h"
#include "SamplePositions.h"
#include "solver/Solver.h"

namespace solver {
namespace {

using testing::ReplayProblem;

// Small late tables: where a search that tries every legal step finds a win, the solver, with
// every shortcut it takes, must find one too, and its line must replay. (A line that replays
// cannot be a false win, so this guards the other direction: no shortcut may hide a win.)
TEST(ExhaustiveAgreement, NoShortcutHidesAWinOfASmallTable) {
    for (int drawCount : {1, 3}) {
        int compared = 0;
        for (int inPlay : {8, 10}) {
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                const Position table = testing::LateGame(seed * 7919 + static_cast<std::uint64_t>(inPlay), inPlay);
                ASSERT_EQ(CheckPosition(table), "");
                const auto expected = testing::ExhaustiveOutcome(table, drawCount, 10'000);
                if (!expected) continue;
                const Result result = Solve(table, drawCount);
                ASSERT_EQ(result.outcome, *expected)
                    << "draw " << drawCount << ", " << inPlay << " cards in play, seed " << seed;
                if (result.outcome == Outcome::Won) {
                    EXPECT_EQ(ReplayProblem(table, drawCount, result.steps), "") << "seed " << seed;
                }
                ++compared;
            }
        }
        EXPECT_GE(compared, 12) << "draw " << drawCount;  // the comparison must cover enough tables
    }
}

// Most cards in the talon, where with three cards per draw the waste boundary decides which
// cards can be reached.
TEST(ExhaustiveAgreement, NoShortcutHidesAWinBehindTheThreeCardTalon) {
    int compared = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Position table = testing::LateGame(seed * 104729, 10, 2);
        const auto expected = testing::ExhaustiveOutcome(table, 3, 10'000);
        if (!expected) continue;
        const Result result = Solve(table, 3);
        ASSERT_EQ(result.outcome, *expected) << "seed " << seed;
        if (result.outcome == Outcome::Won) {
            EXPECT_EQ(ReplayProblem(table, 3, result.steps), "") << "seed " << seed;
        }
        ++compared;
    }
    EXPECT_GE(compared, 12);
}

}  // namespace
}  // namespace solver
