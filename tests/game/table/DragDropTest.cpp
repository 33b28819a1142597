/*
 * Deals small tables, drops a card or a run at a chosen spot and lets every glide settle before
 * checking the result. A drop has to pass two tests, closeness to the target's top card and the
 * rule of the pile, and a refusal must leave owners, positions, move history and score as they
 * were.
 */
#include "TableFixture.h"
#include "records/Stats.h"
#include "table/MoveHistory.h"

namespace {

class DragDropTest : public TableFixture {};

TEST_F(DragDropTest, ADropLandsOnlyWithinTheOverlapBox) {
  struct Case {
    const char* name;
    engine::Vec2 offsetFromTarget;  // where the dragged card is released, from the target's top card
    bool lands;
  };
  // The seven of hearts may legally lie on the eight of spades, so distance alone decides. Both
  // limits are exclusive: 59 across lands and 60 does not, 109 down lands and 110 up does not.
  const Case cases[] = {
      {"right on top", {0, 0}, true},
      {"59 units aside", {59, 0}, true},
      {"60 units aside", {60, 0}, false},
      {"109 units below", {0, -109}, true},
      {"110 units above", {0, 110}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal({{7, {{H, 7}}}, {10, {{S, 8}}}});
    const engine::Vec3 target = Card(S, 8).GetPosition();
    DragTo(Card(H, 7), {target.x + c.offsetFromTarget.x, target.y + c.offsetFromTarget.y, 0});
    Settle();
    EXPECT_EQ(Card(H, 7).slot->anchorIndex, c.lands ? 10 : 7);
    if (!c.lands) EXPECT_EQ(Card(H, 7).GetPosition(), Pile(7).GetPosition()) << "a refused drop glides home";
    ExpectDeckWhole();
  }
}

TEST_F(DragDropTest, ADraggedUncoverRecordsTheFlipButScoresNoTurnOverPoints) {
  Deal({{7, {{C, 2, false}, {H, 7}}}, {10, {{S, 8}}}});
  DragTo(Card(H, 7), Card(S, 8).GetPosition());
  Settle();
  EXPECT_EQ(Card(H, 7).slot->anchorIndex, 10);
  EXPECT_TRUE(Card(C, 2).flip);
  ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
  EXPECT_TRUE(MoveHistory::Instance()->Get().back().flip);
  EXPECT_EQ(Stats::Instance()->score, 0);
  control->UndoMove();
  Settle();
  EXPECT_FALSE(Card(C, 2).flip) << "undo turns the uncovered card back";
  EXPECT_FALSE(Card(C, 2).clickable);
  EXPECT_EQ(Names(7), (std::vector<std::string>{"C2", "H7"}));
}

TEST_F(DragDropTest, AGroupIsRefusedByAFoundationAndReturnsToItsPlaces) {
  // The three of diamonds alone would fit on the two, so the refusal comes from the two of clubs
  // lying on it.
  Deal({{0, {{D, 1}, {D, 2}}}, {7, {{S, 4, false}, {D, 3}, {C, 2}}}});
  const engine::Vec3 before3 = Card(D, 3).GetPosition();
  const engine::Vec3 before2 = Card(C, 2).GetPosition();
  DragTo(Card(D, 3), Pile(0).GetPosition());
  Settle();
  EXPECT_EQ(Names(7), (std::vector<std::string>{"S4", "D3", "C2"}));
  EXPECT_EQ(Card(D, 3).GetPosition(), before3);
  EXPECT_EQ(Card(C, 2).GetPosition(), before2);
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

TEST_F(DragDropTest, DroppingAGroupBackOnItsOwnColumnIsNoMove) {
  Deal({{7, {{H, 9}, {S, 8}}}});
  // Five units is well inside the overlap box, so the column itself is the nearest pile.
  DragBy(Card(S, 8), {5, -5});
  Settle();
  EXPECT_EQ(Names(7), (std::vector<std::string>{"H9", "S8"}));
  EXPECT_EQ(Stats::Instance()->moves, 0);
}

}  // namespace
