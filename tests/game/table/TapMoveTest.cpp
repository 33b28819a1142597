/*
 * Checks where a single tap sends a card or a run, and when a tap is refused. Tests deal a small
 * position, tap through the fixture and read back pile, score, history and sounds. Piles 0 and 1
 * serve here as foundations and 7 to 13 are the columns; cards not dealt wait in the stock.
 */
#include <functional>

#include "TableFixture.h"
#include "records/Stats.h"
#include "table/MoveHistory.h"

namespace {

class TapMoveTest : public TableFixture {};

struct TapCase {
  const char* name;
  std::function<void(TableFixture&)> deal;
  Suit suit;
  int rank;
  int expectedPile;  // where the tapped card must end
  int expectedScore;
};

TEST_F(TapMoveTest, TappedCardGoesToTheFirstLegalPile) {
  // Positions where more than one pile would take the card show the order of choice: D2 could go
  // on S3 but takes the foundation for 10 points, and H7 finds black eights on 9 and 12 and takes
  // 9. For the king, 10 is the one column left empty. D3 costs 10 points, yet the score ends at 0
  // because it does not go below that.
  const TapCase cases[] = {
      {"a single card prefers a foundation to a column",
       [](TableFixture& t) { t.Deal({{0, {{D, 1}}}, {7, {{S, 3}}}, {8, {{D, 2}}}}); }, D, 2, 0, 10},
      {"a red seven goes to the lowest column with a black eight",
       [](TableFixture& t) { t.Deal({{9, {{S, 8}}}, {12, {{C, 8}}}, {7, {{H, 7}}}}); }, H, 7, 9, 0},
      {"a king goes to the first empty column other than its own",
       [](TableFixture& t) {
         t.Deal({{7, {{S, 13}}}, {8, {{H, 4}}}, {9, {{H, 5}}}, {11, {{H, 6}}}, {12, {{H, 9}}}, {13, {{H, 10}}}});
       },
       S, 13, 10, 0},
      {"a lone ace on a foundation moves to the next empty foundation",
       [](TableFixture& t) { t.Deal({{0, {{C, 1}}}}); }, C, 1, 1, 0},
      {"a foundation's top card comes down onto a column, costing 10",
       [](TableFixture& t) { t.Deal({{0, {{D, 1}, {D, 2}, {D, 3}}}, {7, {{C, 4}}}}); }, D, 3, 7, 0},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Deal leaves history and statistics alone, so they are cleared here; otherwise the expected
    // single move would hold for the first case only.
    MoveHistory::Instance()->Clear();
    Stats::Instance()->Reset();
    c.deal(*this);
    Tap(Card(c.suit, c.rank));
    Settle();
    ASSERT_NE(Card(c.suit, c.rank).slot, nullptr);
    EXPECT_EQ(Card(c.suit, c.rank).slot->anchorIndex, c.expectedPile);
    EXPECT_EQ(Stats::Instance()->score, c.expectedScore);
    EXPECT_EQ(Stats::Instance()->moves, 1);
    ExpectDeckWhole();
  }
}

TEST_F(TapMoveTest, TappingTheMiddleOfARunMovesTheRunAboveIt) {
  Deal({{7, {{S, 9, false}, {H, 8}, {C, 7}, {D, 6}}}, {9, {{C, 9}}}});
  Tap(Card(H, 8));
  Settle();
  EXPECT_EQ(Names(9), (std::vector<std::string>{"C9", "H8", "C7", "D6"}));
  // The uncovered card turns face up and becomes playable; the tap earns the turn-over points.
  EXPECT_TRUE(Card(S, 9).flip);
  EXPECT_TRUE(Card(S, 9).clickable);
  EXPECT_EQ(Stats::Instance()->score, 5);
  // The three cards travel as one history entry, and its flip mark records that the move turned S9
  // over.
  ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
  EXPECT_TRUE(MoveHistory::Instance()->Get().back().flip);
  ExpectDeckWhole();
}

TEST_F(TapMoveTest, ACardWithNoTargetShakesWithTheErrorSound) {
  Deal({{7, {{H, 7}}}});
  Tap(Card(H, 7));
  // Checked without settling first, because Settle would wait until the shake is over.
  EXPECT_EQ(Card(H, 7).state, CardBase::State::shake);
  EXPECT_EQ(SoundsPlayed("card_error-wav"), 1);
  // A shaking card ignores taps until its clip ends.
  Tap(Card(H, 7));
  EXPECT_EQ(SoundsPlayed("card_error-wav"), 1);
  Settle();
  EXPECT_EQ(Card(H, 7).state, CardBase::State::ide);
  EXPECT_EQ(Card(H, 7).slot->anchorIndex, 7);
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

TEST_F(TapMoveTest, FaceDownCardsAndTheBusyTableIgnoreTaps) {
  Deal({{7, {{H, 1, false}}}, {8, {{S, 1}}}});
  Tap(Card(H, 1));
  Settle();
  // The foundations are empty and would take an ace, so it is the hidden face alone that holds it
  // back.
  EXPECT_EQ(Card(H, 1).slot->anchorIndex, 7);
  control->autoPlaying = true;
  Tap(Card(S, 1));
  Settle();
  EXPECT_EQ(Card(S, 1).slot->anchorIndex, 8);
  control->autoPlaying = false;
  Tap(Card(S, 1));
  Settle();
  EXPECT_EQ(Card(S, 1).slot->anchorIndex, 0);
}

TEST_F(TapMoveTest, AGlideIntoAColumnEndsInOneLayoutAtTheFannedPlaces) {
  Deal({{7, {{S, 9}, {H, 8}, {C, 7}}}, {9, {{D, 13, false}, {D, 10}}}});
  Tap(Card(S, 9));
  // While the cards glide they are lifted above every pile.
  Step();
  EXPECT_GE(Card(S, 9).GetDepth(), 1000);
  Settle();
  const engine::Vec3 anchor = Pile(9).GetPosition();
  // The hidden king takes 15 units of the fan and the open ten 50, which puts S9 65 below the
  // anchor. H8 and S9 add 50 each, so C7 lies 165 below.
  EXPECT_FLOAT_EQ(Card(S, 9).GetPosition().y, anchor.y - 15 - 50);
  EXPECT_FLOAT_EQ(Card(C, 7).GetPosition().y, anchor.y - 15 - 150);
  // C7 is the fifth card of the pile, index 4, and the depth rises with that index.
  EXPECT_EQ(Card(C, 7).GetDepth(), 200 + 4);
  EXPECT_EQ(SoundsPlayed("place_card-wav"), 1);
}

}  // namespace
