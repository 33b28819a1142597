#include <gtest/gtest.h>

#include <initializer_list>
#include <thread>
#include <utility>

#include "SamplePositions.h"
#include "TableChecker.h"
#include "solver/Solver.h"
#include "solver/StuckCards.h"

namespace solver {
namespace {

using testing::ReplayProblem;

constexpr Suit D = Suit::Diamonds;
constexpr Suit H = Suit::Hearts;
constexpr Suit S = Suit::Spades;
constexpr Suit C = Suit::Clubs;

Limits MaxStates(std::size_t states) {
    Limits limits;
    limits.maxStates = states;
    return limits;
}

// The given columns (face-down cards, then face-up ones); every other card in the stock.
Position Table(std::initializer_list<Column> columns) {
    Position position;
    std::vector<bool> placed(kCardCount, false);
    int j = 0;
    for (const Column& column : columns) {
        position.columns[j++] = column;
        for (const Card& card : column.faceDown) placed[CardIndex(card)] = true;
        for (const Card& card : column.faceUp) placed[CardIndex(card)] = true;
    }
    for (int i = 0; i < kCardCount; ++i) {
        if (!placed[i]) position.stock.push_back(CardFromIndex(i));
    }
    return position;
}

// Moves the hearts up to `rank` from the stock onto the first foundation.
Position WithHeartsUpTo(int rank, Position position) {
    for (int r = 1; r <= rank; ++r) {
        position.foundations[0].push_back({H, r});
        std::erase(position.stock, Card{H, r});
    }
    return position;
}

struct StuckCase {
    const char* name;
    Position position;
    bool stuck;

    friend void PrintTo(const StuckCase& c, std::ostream* out) { *out << c.name; }
};

const StuckCase kStuckCases[] = {
    // The two of spades covers its ace and both red threes.
    {"CoversEverythingItNeeds", Table({{{{S, 1}, {H, 3}, {D, 3}}, {{S, 2}}}}), true},
    // Each black two covers what the other needs: neither ever leaves.
    {"TwoColumnsWaitingOnEachOther",
     Table({{{{D, 3}, {C, 1}}, {{S, 2}}}, {{{S, 1}, {H, 3}}, {{C, 2}}}}), true},
    // With the three of hearts in the stock the two of spades can leave, and then the other.
    {"OneWayOutUndoesTheKnot", Table({{{{D, 3}, {C, 1}}, {{S, 2}}}, {{{S, 1}}, {{C, 2}}}}), false},
    // A king covering its ace may still reach an empty column.
    {"AKingIsNeverStuck", Table({{{{S, 1}}, {{S, 13}}}, {{}, {{H, 13}}}}), false},
    // A card on its foundation may come back down to take the two.
    {"AFoundationCardCanComeDown", WithHeartsUpTo(3, Table({{{{S, 1}, {D, 3}}, {{S, 2}}}})), false},
};

class StuckCards : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckCards, AreFoundWhereNothingCanEverFreeThem) {
    const StuckCase& c = GetParam();
    ASSERT_EQ(CheckPosition(c.position), "");
    EXPECT_EQ(HasStuckCard(c.position), c.stuck);
    if (c.stuck) {
        // The search on its own, with no budget to speak of, agrees.
        Shortcuts noProof;
        noProof.stuckCards = false;
        EXPECT_NE(Solve(c.position, 1, MaxStates(200'000), noProof).outcome, Outcome::Won);
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, StuckCards, ::testing::ValuesIn(kStuckCases),
                         [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

// The quick proof never calls a table lost that the search can win.
TEST(StuckCards, NeverCondemnAWinnableDeal) {
    Shortcuts noProof;
    noProof.stuckCards = false;
    int condemned = 0;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        const Position deal = testing::RandomDeal(0x5eed0000u + seed);
        if (!HasStuckCard(deal)) continue;
        ++condemned;
        for (int drawCount : {1, 3}) {
            EXPECT_NE(Solve(deal, drawCount, MaxStates(100'000), noProof).outcome, Outcome::Won) << "seed " << seed;
        }
    }
    EXPECT_GE(condemned, 4);  // about one deal in forty
}

Shortcuts NoShortcuts() {
    Shortcuts none;
    none.preparedMovesUsedAtOnce = false;
    none.foldPreparingMoves = false;
    none.strictMoves = false;
    none.twinTopsAsOne = false;
    none.stuckCards = false;
    none.bestFirst = false;
    none.talonDominance = false;
    none.talonChainsEndInPlay = false;
    none.foldTalonChains = false;
    none.dropsNeedAMovableCard = false;
    none.dropsLetOnlyUnsafeCardsDown = false;
    none.oneCardProof = false;
    none.reversibleUps = false;
    return none;
}

// Every shortcut together against none, on fresh deals and games in progress: where both
// reach a verdict within the budget it is the same, and every win replays.
TEST(Shortcuts, NeverChangeAVerdict) {
    const Shortcuts none = NoShortcuts();
    const Limits limits = MaxStates(60'000);
    for (int drawCount : {1, 3}) {
        int won = 0;
        int lost = 0;
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            for (bool inProgress : {false, true}) {
                const Position table = inProgress ? testing::GameInProgress(seed) : testing::RandomDeal(seed);
                const Result plain = Solve(table, drawCount, limits, none);
                const Result fast = Solve(table, drawCount, limits);
                if (fast.outcome == Outcome::Won) {
                    EXPECT_EQ(ReplayProblem(table, drawCount, fast.steps), "") << "seed " << seed;
                }
                if (plain.outcome == Outcome::Undecided || fast.outcome == Outcome::Undecided) continue;
                EXPECT_EQ(fast.outcome, plain.outcome) << "draw " << drawCount << ", seed " << seed
                                                       << (inProgress ? ", in progress" : ", fresh");
                won += fast.outcome == Outcome::Won;
                lost += fast.outcome == Outcome::Lost;
            }
        }
        EXPECT_GE(won, 40) << "draw " << drawCount;
        EXPECT_GE(lost, 2) << "draw " << drawCount;
    }
}

// The same on many more games in progress, which are decided in a few hundred positions each:
// a fault that shows in one game in a thousand (a card let down only onto a column top already
// there, games 1058 and 1104) shows here.
TEST(Shortcuts, NeverChangeTheVerdictOfAGameInProgress) {
    const Shortcuts none = NoShortcuts();
    // The plain search decides most of them within a few thousand positions; the other may
    // take far longer to reach a wrong verdict (31,000 for game 1058).
    const Limits plainLimits = MaxStates(10'000);
    const Limits fastLimits = MaxStates(100'000);
    for (int drawCount : {1, 3}) {
        int compared = 0;
        for (std::uint64_t i = 0; i < 1'200; ++i) {
            const Position table = testing::GameInProgress(0x5eed0000u + i);
            const Outcome plain = Solve(table, drawCount, plainLimits, none).outcome;
            if (plain == Outcome::Undecided) continue;
            EXPECT_EQ(Solve(table, drawCount, fastLimits).outcome, plain) << "draw " << drawCount << ", game " << i;
            ++compared;
        }
        EXPECT_GE(compared, 1'050) << "draw " << drawCount;
    }
}

// Deals whose wins the depth-first move order reaches late: the best-first search, which first
// tries the lines that leave the move order least often, finds them, and its lines replay (by
// its estimate alone it took 8.4 M positions for draw-one 72).
TEST(Shortcuts, BestFirstFindsWinsTheMoveOrderReachesLate) {
    Shortcuts depthFirstOnly;
    depthFirstOnly.bestFirst = false;
    const Limits limits = MaxStates(60'000);
    const struct {
        int drawCount;
        std::uint64_t seed;
    } deals[] = {{1, 72}, {3, 15}, {3, 26}, {3, 50}, {3, 62}};
    for (const auto& [drawCount, seed] : deals) {
        const Position deal = testing::RandomDeal(0x5eed0000u + seed);
        EXPECT_EQ(Solve(deal, drawCount, limits, depthFirstOnly).outcome, Outcome::Undecided)
            << "draw " << drawCount << ", seed " << seed;
        const Result result = Solve(deal, drawCount, limits);
        ASSERT_EQ(result.outcome, Outcome::Won) << "draw " << drawCount << ", seed " << seed;
        EXPECT_EQ(ReplayProblem(deal, drawCount, result.steps), "") << "draw " << drawCount << ", seed " << seed;
    }
}

// A draw-one deal lost after some 10,000 positions, none of which the quick proof catches.
constexpr std::uint64_t kLostDeal = 0x5eed0000u + 33;

// The two searches share one table, so a loss is proven after every position has been searched
// once, by whichever search came to it first (the depth-first one taking over what the
// best-first one left open): the same positions as the depth-first search alone. Deal 73 at
// 16 MiB stops the best-first search early, and a second dive goes on with its open list.
TEST(Shortcuts, BothSearchesTogetherSearchEachPositionOnce) {
    const struct {
        std::uint64_t deal;
        std::size_t minStates;
        std::size_t maxBytes;
    } cases[] = {{kLostDeal, 5'000, 0}, {0x5eed0000u + 73, 100'000, std::size_t{16} << 20}};
    Shortcuts depthFirstOnly;
    depthFirstOnly.bestFirst = false;
    for (const auto& [seed, minStates, maxBytes] : cases) {
        const Position deal = testing::RandomDeal(seed);
        const Result alone = Solve(deal, 1, {}, depthFirstOnly);
        ASSERT_EQ(alone.outcome, Outcome::Lost);
        ASSERT_GT(alone.states, minStates);
        Limits limits;
        limits.maxBytes = maxBytes;
        const Result together = Solve(deal, 1, limits);
        EXPECT_EQ(together.outcome, Outcome::Lost) << "seed " << seed;
        EXPECT_EQ(together.states, alone.states) << "seed " << seed;
    }
}

// Shortcuts that only store fewer positions of a loss proof: each one turned off alone, the
// same loss costs more positions (the verdicts are checked in NeverChangeAVerdict).
struct SavingCase {
    const char* name;
    bool Shortcuts::*shortcut;
    int drawCount;
    std::uint64_t deal;
    bool Shortcuts::*alsoOff = nullptr;  // on both sides, where it would leave the shortcut nothing to save

    friend void PrintTo(const SavingCase& c, std::ostream* out) { *out << c.name; }
};

const SavingCase kSavingCases[] = {
    // A waste boundary reaching fewer talon cards than a stored one's is skipped.
    {"TalonDominance", &Shortcuts::talonDominance, 3, 99},
    // A talon card laid where only cards that may not move now would fit on it.
    {"TalonChainsEndInPlay", &Shortcuts::talonChainsEndInPlay, 1, 83},
    // The positions inside a chain of talon cards.
    {"FoldTalonChains", &Shortcuts::foldTalonChains, 1, 33},
    // A foundation card brought down for cards that may not move onto it, in both modes.
    {"DropsNeedAMovableCard", &Shortcuts::dropsNeedAMovableCard, 1, 83},
    {"DropsNeedAMovableCardDrawThree", &Shortcuts::dropsNeedAMovableCard, 3, 83},
    // A foundation card brought down so that a safe card under it could follow; measured with
    // chains of such cards unchecked, since no chain through a safe card pays on this deal.
    {"DropsLetOnlyUnsafeCardsDown", &Shortcuts::dropsLetOnlyUnsafeCardsDown, 1, 33, &Shortcuts::dropChainsEndInACardLaid},
    // A foundation card brought down so that the cards under it follow, none of which would take
    // a card that may move.
    {"DropChainsEndInACardLaid", &Shortcuts::dropChainsEndInACardLaid, 1, 146},
    // A three-card loss proven by the smaller search with one card per draw (54 positions
    // against 31,000).
    {"OneCardProof", &Shortcuts::oneCardProof, 3, 83},
    // A card that fits two free twin column tops, laid on each of them, in both modes.
    {"TwinTopsAsOne", &Shortcuts::twinTopsAsOne, 1, 33},
    {"TwinTopsAsOneDrawThree", &Shortcuts::twinTopsAsOne, 3, 99},
    // A card that may come straight back down onto the card it lies on, left there or sent up:
    // the two positions searched as one, in both modes.
    {"ReversibleUps", &Shortcuts::reversibleUps, 1, 33},
    {"ReversibleUpsDrawThree", &Shortcuts::reversibleUps, 3, 27},
};

class SavingShortcuts : public ::testing::TestWithParam<SavingCase> {};

TEST_P(SavingShortcuts, StoreFewerPositionsOfALoss) {
    const SavingCase& c = GetParam();
    const Position deal = testing::RandomDeal(0x5eed0000u + c.deal);
    // The one-card proof would settle the other three-card losses before the search they measure.
    Shortcuts with;
    with.oneCardProof = c.shortcut == &Shortcuts::oneCardProof;
    if (c.alsoOff) with.*c.alsoOff = false;
    Shortcuts without = with;
    without.*c.shortcut = false;
    const Result plain = Solve(deal, c.drawCount, {}, without);
    const Result fast = Solve(deal, c.drawCount, {}, with);
    ASSERT_EQ(plain.outcome, Outcome::Lost);
    EXPECT_EQ(fast.outcome, Outcome::Lost);
    EXPECT_LT(fast.states, plain.states);
}

INSTANTIATE_TEST_SUITE_P(Solver, SavingShortcuts, ::testing::ValuesIn(kSavingCases),
                         [](const ::testing::TestParamInfo<SavingCase>& info) { return std::string(info.param.name); });

// A deal whose search takes far longer than any test: it ends only when told to.
constexpr std::uint64_t kLongDeal = 0x5eed0000u + 5;

// Alone or with helper threads, which all stop with it; with three cards per draw, during the
// one-card proof first.
TEST(Solver, StopsWhenAnotherThreadAsks) {
    for (const auto& [threads, drawCount] : {std::pair{1, 1}, {4, 1}, {1, 3}, {4, 3}}) {
        std::stop_source stop;
        Result result;
        std::jthread worker([&] {
            Limits limits;
            limits.maxStates = std::size_t{1} << 40;
            limits.stop = stop.get_token();
            limits.threads = threads;
            result = Solve(testing::RandomDeal(kLongDeal), drawCount, limits);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.request_stop();
        worker.join();
        EXPECT_EQ(result.outcome, Outcome::Cancelled) << threads << " threads, draw " << drawCount;
        EXPECT_TRUE(result.steps.empty()) << threads << " threads, draw " << drawCount;
    }
}

TEST(Solver, StaysWithinItsMemory) {
    for (const int threads : {1, 4}) {
        Limits limits;
        limits.maxStates = std::size_t{1} << 40;
        limits.maxBytes = 4 << 20;
        limits.threads = threads;
        const Result result = Solve(testing::RandomDeal(kLongDeal), 1, limits);
        EXPECT_EQ(result.outcome, Outcome::Undecided) << threads << " threads";
        EXPECT_LE(result.peakBytes, limits.maxBytes) << threads << " threads";
        EXPECT_GT(result.states, 0u) << threads << " threads";
    }
}

}  // namespace
}  // namespace solver
