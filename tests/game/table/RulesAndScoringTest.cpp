/*
 * Checks which cards each kind of pile accepts, where a tapped group goes, and how foundation
 * moves and their undo change the score. The rule cases ask CanDropCard and move nothing; the
 * others tap a card, let it settle and then read its pile and the score.
 */
#include "TableFixture.h"
#include "records/Stats.h"
#include "table/MoveHistory.h"

namespace {

class RulesAndScoringTest : public TableFixture {};

TEST_F(RulesAndScoringTest, EachPileTakesOnlyTheCardsItsRuleAllows) {
  // The ace offered to the stock and the king offered to the waste would suit an empty foundation
  // or column, so it is the kind of pile that refuses them.
  const struct {
    const char* name;
    PileCards table;
    int pile;
    Suit suit;
    int rank;
    bool accepted;
  } cases[] = {
      {"empty foundation, an ace", {}, 0, H, 1, true},
      {"empty foundation, a two", {}, 0, H, 2, false},
      {"foundation, the next card of its suit", {{0, {{D, 1}}}}, 0, D, 2, true},
      {"foundation, the next rank of another suit", {{0, {{D, 1}}}}, 0, H, 2, false},
      {"foundation, its suit two ranks on", {{0, {{D, 1}}}}, 0, D, 3, false},
      {"empty column, a king", {}, 8, S, 13, true},
      {"empty column, a queen", {}, 8, S, 12, false},
      {"column, the other colour one lower", {{8, {{S, 8}}}}, 8, H, 7, true},
      {"column, the same colour one lower", {{8, {{S, 8}}}}, 8, C, 7, false},
      {"column, the other colour two lower", {{8, {{S, 8}}}}, 8, D, 6, false},
      {"column, the other colour one higher", {{8, {{S, 8}}}}, 8, H, 9, false},
      {"stock", {}, 6, H, 1, false},
      {"waste", {}, 5, S, 13, false},
  };
  for (const auto& c : cases) {
    Deal(c.table);
    EXPECT_EQ(Pile(c.pile).CanDropCard(Card(c.suit, c.rank)), c.accepted) << c.name;
  }
}

TEST_F(RulesAndScoringTest, ATappedGroupGoesToAColumnEvenWhenItsFirstCardFitsAFoundation) {
  // The two of diamonds would fit on its ace, but the ace of spades lies on it and a foundation
  // takes no group. The three of spades in column 9 takes both.
  Deal({{0, {{D, 1}}}, {7, {{D, 2}, {S, 1}}}, {9, {{S, 3}}}});
  Tap(Card(D, 2));
  Settle();
  EXPECT_EQ(Names(9), (std::vector<std::string>{"S3", "D2", "S1"}));
  EXPECT_EQ(Names(0), (std::vector<std::string>{"D1"}));
}

TEST_F(RulesAndScoringTest, EveryFoundationScoresTenOnAndCostsTenOffAndUndoTakesBackOnlyTheGain) {
  for (int foundation = 0; foundation < 4; ++foundation) {
    SCOPED_TRACE("foundation " + std::to_string(foundation));
    // History and score outlast a deal, so each round clears them to start from zero.
    MoveHistory::Instance()->Clear();
    Stats::Instance()->Reset();
    // Aces of other suits fill the foundations before this one, so the heart goes here.
    const Suit others[] = {D, S, C};
    PileCards table{{7, {{H, 1}}}, {8, {{C, 3}}}};
    // For foundation 2 this puts the ace of diamonds on 0 and the ace of spades on 1, which makes
    // 2 the first one free for the heart.
    for (int i = 0; i < foundation; ++i) table.push_back({i, {{others[i], 1}}});
    Deal(table);
    Tap(Card(H, 1));
    Settle();
    ASSERT_EQ(Card(H, 1).slot->anchorIndex, foundation);
    EXPECT_EQ(Stats::Instance()->score, 10);
    control->UndoMove();
    Settle();
    EXPECT_EQ(Card(H, 1).slot->anchorIndex, 7);
    EXPECT_EQ(Stats::Instance()->score, 0) << "undo takes the 10 back";

    // The two of hearts now starts on the foundation, and the three of clubs in column 8 is the
    // card it can move to.
    table = {{foundation, {{H, 1}, {H, 2}}}, {8, {{C, 3}}}};
    for (int i = 0; i < foundation; ++i) table.push_back({i, {{others[i], 1}}});
    Deal(table);
    // Starting at 30 leaves room for the loss to show. The score goes 30, 20 and stays 20 after
    // undo, whereas the move on above went 0, 10, 0.
    Stats::Instance()->score = 30;
    Tap(Card(H, 2));
    Settle();
    ASSERT_EQ(Card(H, 2).slot->anchorIndex, 8);
    EXPECT_EQ(Stats::Instance()->score, 20) << "coming off a foundation costs 10";
    control->UndoMove();
    Settle();
    EXPECT_EQ(Card(H, 2).slot->anchorIndex, foundation);
    EXPECT_EQ(Stats::Instance()->score, 20) << "undo gives nothing back for a move off";
  }
}

}  // namespace
