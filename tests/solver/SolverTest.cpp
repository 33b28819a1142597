#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "SamplePositions.h"
#include "TableChecker.h"
#include "solver/Solver.h"

namespace solver {
namespace {

constexpr Suit D = Suit::Diamonds;
constexpr Suit H = Suit::Hearts;
constexpr Suit S = Suit::Spades;
constexpr Suit C = Suit::Clubs;

// A late-game table: each suit's foundation built up to the given rank, in pile order
// Diamonds, Hearts, Spades, Clubs; the caller places the rest.
Position Foundations(int diamonds, int hearts, int spades, int clubs) {
    Position position;
    const std::array<std::pair<Suit, int>, 4> tops = {{{D, diamonds}, {H, hearts}, {S, spades}, {C, clubs}}};
    for (int pile = 0; pile < 4; ++pile) {
        for (int rank = 1; rank <= tops[pile].second; ++rank) position.foundations[pile].push_back({tops[pile].first, rank});
    }
    return position;
}

std::vector<Card> SuitRun(Suit suit, int from, int to) {
    std::vector<Card> cards;
    for (int rank = from; rank <= to; ++rank) cards.push_back({suit, rank});
    return cards;
}

std::vector<Card> Cards(std::initializer_list<Card> cards) { return cards; }

using testing::ReplayProblem;

struct PositionCase {
    const char* name;
    Position position;
    int drawCount;
    Outcome expected;

    friend void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }
};

// A: the ace of spades lies under the two of spades, and nothing can ever take the two.
Position BuriedUnderItsSuccessor() {
    Position p = Foundations(13, 13, 0, 13);
    const std::array<std::pair<int, int>, 6> pairs = {{{3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 0}}};
    p.columns[0] = {Cards({{S, 1}}), Cards({{S, 2}})};
    for (int j = 1; j < 7; ++j) {
        const auto [under, top] = pairs[j - 1];
        p.columns[j] = top == 0 ? Column{{}, Cards({{S, under}})} : Column{Cards({{S, under}}), Cards({{S, top}})};
    }
    return p;
}

// The queen of hearts covers the jack she needs on her foundation, both black kings and the
// ace of spades; every other column is empty, but only a king may fill one.
Position QueenOverBlackKings() {
    Position p = Foundations(13, 10, 0, 12);
    p.columns[0] = {Cards({{S, 1}, {S, 13}, {C, 13}, {H, 11}}), Cards({{H, 12}})};
    p.stock = SuitRun(S, 2, 12);
    p.stock.push_back({H, 13});
    return p;
}

// The queen of hearts covers her jack, the ace of spades and the king of spades; the king of
// clubs, on its foundation, is the only card she can ever go onto.
Position QueenNeedsKingFromFoundation() {
    Position p = Foundations(13, 10, 0, 13);
    p.columns[0] = {Cards({{S, 13}, {S, 1}, {H, 11}}), Cards({{H, 12}})};
    p.stock = SuitRun(S, 2, 12);
    p.stock.push_back({H, 13});
    return p;
}

// The four of spades covers the ace and both black sixes, and only the five of hearts, which
// fits its foundation, can take it: sent up, it could never come back down onto a black six.
// It lies alone in a column, or on a face-down king of hearts.
Position FourOfSpadesNeedsTheFiveOfHearts(bool onFaceDownKing) {
    Position p = Foundations(13, 4, 0, 5);
    p.columns[0] = {onFaceDownKing ? Cards({{H, 13}}) : Cards({}), Cards({{H, 5}})};
    p.columns[1] = {Cards({{S, 6}, {C, 6}, {S, 1}}), Cards({{S, 4}})};
    p.stock = Cards({{S, 2}, {S, 3}, {S, 5}});
    for (const auto& [suit, from] : {std::pair{S, 7}, {C, 7}, {H, 6}}) {
        for (const Card card : SuitRun(suit, from, onFaceDownKing && suit == H ? 12 : 13)) p.stock.push_back(card);
    }
    return p;
}

// The three of clubs covers the last face-down cards and needs a red four: the four of
// diamonds, under the five on its foundation. The five comes down onto the six of clubs, the
// five of clubs from the talon onto the six of diamonds, and the four onto it.
Position FourOfDiamondsNeedsATalonCard() {
    Position p = Foundations(5, 7, 12, 1);
    p.columns[1] = {{}, Cards({{H, 13}, {C, 12}, {H, 11}, {C, 10}, {H, 9}, {C, 8}, {D, 7}})};
    p.columns[3] = {{}, Cards({{C, 13}, {D, 12}, {C, 11}, {D, 10}, {C, 9}, {H, 8}, {C, 7}, {D, 6}})};
    p.columns[4] = {Cards({{D, 9}, {C, 2}, {D, 11}, {D, 8}}), Cards({{C, 3}})};
    p.columns[5] = {{}, Cards({{C, 6}})};
    p.columns[6] = {{}, Cards({{S, 13}, {H, 12}})};
    p.waste = Cards({{C, 4}, {H, 10}, {C, 5}, {D, 13}});
    return p;
}

// The two of spades covers the ace and needs a red three: the three of diamonds, under the four
// and five on their foundation. The five comes down onto the six of spades, the five of clubs
// onto the six of hearts for the four, the four of clubs onto the five of hearts for the
// three, and the two onto the three.
Position TwoOfSpadesNeedsAThreeTwoCardsDown() {
    Position p = Foundations(5, 2, 0, 5);
    p.columns[0] = {Cards({{S, 4}, {S, 3}, {H, 3}, {S, 1}}), Cards({{S, 2}})};
    p.columns[1] = {{}, Cards({{S, 6}})};
    p.columns[2] = {{}, Cards({{H, 5}})};
    p.columns[3] = {Cards({{S, 5}}), Cards({{H, 6}})};
    p.stock = Cards({{H, 4}, {D, 6}, {C, 6}});
    for (int rank = 7; rank <= 13; ++rank) {
        for (const Suit suit : {D, H, S, C}) p.stock.push_back({suit, rank});
    }
    return p;
}

// Only the waste's one card is left to play and the stock is empty.
Position LoneWasteCard() {
    Position p = Foundations(13, 13, 12, 13);
    p.waste = Cards({{S, 13}});
    return p;
}

// The whole suit of spades lies on the waste, the ace at the bottom: reaching it takes a
// recycle.
Position AceUnderTheWaste() {
    Position p = Foundations(13, 13, 0, 13);
    p.waste = SuitRun(S, 1, 13);
    return p;
}

// With three cards per draw the jack of spades is turned first but the king lands on top;
// the king fills an empty column and the queen goes onto a king of hearts brought down.
Position ThreeCardsTurned() {
    Position p = Foundations(13, 13, 10, 13);
    p.stock = Cards({{S, 11}, {S, 12}, {S, 13}});
    return p;
}

const PositionCase kCases[] = {
    {"BuriedUnderItsSuccessorDrawOne", BuriedUnderItsSuccessor(), 1, Outcome::Lost},
    {"BuriedUnderItsSuccessorDrawThree", BuriedUnderItsSuccessor(), 3, Outcome::Lost},
    {"OnlyAKingFillsAnEmptyColumn", QueenOverBlackKings(), 1, Outcome::Lost},
    {"FoundationCardComesBackDown", QueenNeedsKingFromFoundation(), 1, Outcome::Won},
    {"FoundationCardComesBackDownDrawThree", QueenNeedsKingFromFoundation(), 3, Outcome::Won},
    {"LoneWasteCardIsPlayedWhereItLies", LoneWasteCard(), 3, Outcome::Won},
    {"AceUnderTheWasteDrawOne", AceUnderTheWaste(), 1, Outcome::Won},
    {"AceUnderTheWasteDrawThree", AceUnderTheWaste(), 3, Outcome::Won},
    {"ThreeCardsTurned", ThreeCardsTurned(), 3, Outcome::Won},
    {"ACardComesDownSoThatTheOneUnderItMeetsATalonCard", FourOfDiamondsNeedsATalonCard(), 1, Outcome::Won},
    {"ACardComesDownSoThatTheOneUnderItMeetsATalonCardDrawThree", FourOfDiamondsNeedsATalonCard(), 3, Outcome::Won},
    {"TwoCardsComeDownSoThatTheThirdTakesACard", TwoOfSpadesNeedsAThreeTwoCardsDown(), 1, Outcome::Won},
    {"ALoneCardStaysToTakeACard", FourOfSpadesNeedsTheFiveOfHearts(false), 1, Outcome::Won},
    {"ACardOnAFaceDownCardStaysToTakeACard", FourOfSpadesNeedsTheFiveOfHearts(true), 1, Outcome::Won},
};

class HandMadePositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(HandMadePositions, AreDecidedAndWinningLinesReplay) {
    const PositionCase& c = GetParam();
    ASSERT_EQ(CheckPosition(c.position), "");
    const Result result = Solve(c.position, c.drawCount);
    ASSERT_EQ(result.outcome, c.expected);
    if (c.expected == Outcome::Won) {
        EXPECT_EQ(ReplayProblem(c.position, c.drawCount, result.steps), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, HandMadePositions, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

// Games in progress won only when a foundation card comes down so that the card under it can
// follow onto a card readied for it after that: a talon card in 1058, a card brought down from
// another foundation in 1104.
TEST(Solver, LetsACardDownOntoACardReadiedForIt) {
    for (const auto& [seed, drawCount] : {std::pair{1058, 1}, {1058, 3}, {1104, 1}}) {
        const Position table = testing::GameInProgress(0x5eed0000u + static_cast<std::uint64_t>(seed));
        const Result result = Solve(table, drawCount);
        ASSERT_EQ(result.outcome, Outcome::Won) << "game " << seed << ", draw " << drawCount;
        EXPECT_EQ(ReplayProblem(table, drawCount, result.steps), "") << "game " << seed << ", draw " << drawCount;
    }
}

TEST(Solver, RecyclesOnlyAWasteOfTwoOrMore) {
    const auto lone = Solve(LoneWasteCard(), 1);
    ASSERT_EQ(lone.outcome, Outcome::Won);
    EXPECT_EQ(lone.steps, (std::vector<Step>{{Step::Kind::Move, kWastePile, 2, 1}}));

    const auto pair = Solve(AceUnderTheWaste(), 1);
    ASSERT_EQ(pair.outcome, Outcome::Won);
    ASSERT_FALSE(pair.steps.empty());
    EXPECT_EQ(pair.steps.front(), (Step{Step::Kind::Recycle, kWastePile, kStockPile, 13}));
}

TEST(Solver, DrawsThreeAndPlaysTheLastCardTurned) {
    const auto result = Solve(ThreeCardsTurned(), 3);
    ASSERT_EQ(result.outcome, Outcome::Won);
    ASSERT_GE(result.steps.size(), 2u);
    EXPECT_EQ(result.steps[0], (Step{Step::Kind::Draw, kStockPile, kWastePile, 3}));
    EXPECT_EQ(result.steps[1].from, kWastePile);  // the king, not the jack turned first
    EXPECT_GE(result.steps[1].to, kFirstColumnPile);
}

TEST(Solver, AnAceTakesTheFirstFreeFoundation) {
    Position p = Foundations(0, 13, 13, 13);  // diamonds have no foundation yet; pile 0 is free
    std::rotate(p.foundations.begin(), p.foundations.begin() + 1, p.foundations.end());
    p.waste = SuitRun(D, 1, 13);
    std::reverse(p.waste.begin(), p.waste.end());  // the ace on top
    const auto result = Solve(p, 1);
    ASSERT_EQ(result.outcome, Outcome::Won);
    EXPECT_EQ(result.steps.front(), (Step{Step::Kind::Move, kWastePile, 3, 1}));
    EXPECT_EQ(ReplayProblem(p, 1, result.steps), "");
}

TEST(Solver, RefusesWhatCannotArise) {
    Position missing = LoneWasteCard();
    missing.waste.clear();
    EXPECT_EQ(Solve(missing, 1).outcome, Outcome::Invalid);

    Position twice = LoneWasteCard();
    twice.stock.push_back({D, 5});
    EXPECT_EQ(Solve(twice, 1).outcome, Outcome::Invalid);

    Position badRun = Foundations(13, 13, 11, 11);
    badRun.columns[0].faceUp = Cards({{S, 13}, {C, 12}});  // same colour
    badRun.waste = Cards({{S, 12}, {C, 13}});
    EXPECT_NE(CheckPosition(badRun).find("run"), std::string::npos);

    Position gap = Foundations(13, 13, 13, 13);
    gap.foundations[0].erase(gap.foundations[0].begin() + 4);
    gap.waste = Cards({{D, 5}});
    EXPECT_NE(CheckPosition(gap).find("foundation"), std::string::npos);

    const Result badMode = Solve(LoneWasteCard(), 2);
    EXPECT_EQ(badMode.outcome, Outcome::Invalid);
    EXPECT_FALSE(badMode.reason.empty());
}

using testing::RandomDeal;

TEST(Solver, StopsAtItsStateBudget) {
    Limits tiny;
    tiny.maxStates = 320;
    int undecided = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const Result result = Solve(RandomDeal(seed), 3, tiny);
        EXPECT_LE(result.states, tiny.maxStates);
        undecided += result.outcome == Outcome::Undecided;
    }
    EXPECT_GT(undecided, 0);
}

// Whole random deals: every line the solver calls a win must replay to a win on the checker,
// which knows nothing of the solver's talon shortcuts or automatic moves.
TEST(Solver, WinningLinesOfRandomDealsReplay) {
    Limits limits;
    limits.maxStates = 40'000;
    for (int drawCount : {1, 3}) {
        int won = 0;
        for (std::uint64_t seed = 100; seed < 130; ++seed) {
            const Position deal = RandomDeal(seed);
            const Result result = Solve(deal, drawCount, limits);
            if (result.outcome != Outcome::Won) continue;
            ++won;
            EXPECT_EQ(ReplayProblem(deal, drawCount, result.steps), "") << "seed " << seed << " draw " << drawCount;
        }
        EXPECT_GE(won, 15) << "draw " << drawCount;  // about four in five deals are won quickly
    }
}

TEST(Solver, GamesInProgressAreSolvedFromWhereTheyStand) {
    Limits limits;
    limits.maxStates = 40'000;
    int checked = 0;
    for (std::uint64_t seed = 100; seed < 110; ++seed) {
        const Position deal = RandomDeal(seed);
        const Result first = Solve(deal, 1, limits);
        if (first.outcome != Outcome::Won) continue;
        // Play half the line on the checker, then solve the position reached afresh.
        testing::TableChecker table(deal, 1);
        for (std::size_t i = 0; i < first.steps.size() / 2; ++i) ASSERT_EQ(table.Play(first.steps[i]), "");
        const Position midway = table.ToPosition();
        ASSERT_EQ(CheckPosition(midway), "") << "seed " << seed;
        const Result rest = Solve(midway, 1, limits);
        ASSERT_EQ(rest.outcome, Outcome::Won) << "seed " << seed;
        EXPECT_EQ(ReplayProblem(midway, 1, rest.steps), "") << "seed " << seed;
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace solver
