/*
 * Checks what undo gives back and when it is refused. Each test makes a real move by tapping, then
 * undoes it and compares score, moves and piles. Points won are taken away again, points lost are
 * not returned, and the undo itself adds a move.
 */
#include "TableFixture.h"
#include "records/Stats.h"
#include "table/MoveHistory.h"

namespace {

class UndoTest : public TableFixture {};

TEST_F(UndoTest, UndoTakesBackOnlyPositivePointsAndCountsAMove) {
  struct Case {
    const char* name;
    TableFixture::PileCards deal;
    Suit suit;
    int rank;
    int scoreAfterMove;  // from 20
    int scoreAfterUndo;
  };
  // From 20, the first move earns 10 for the foundation and 5 for turning S9, giving 35, and undo
  // removes the 15. The second falls to 10 and stays there.
  const Case cases[] = {
      {"column to foundation uncovering a card: 15 back",
       {{0, {{D, 1}}}, {7, {{S, 9, false}, {D, 2}}}}, D, 2, 35, 20},
      {"foundation to column: the 10 it cost stays lost", {{0, {{D, 1}, {D, 2}, {D, 3}}}, {7, {{C, 4}}}}, D, 3, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveHistory::Instance()->Clear();
    Stats::Instance()->Reset();
    Deal(c.deal);
    // Set after the reset and the deal, so that a loss of 10 does not reach the floor at zero.
    Stats::Instance()->score = 20;
    Tap(Card(c.suit, c.rank));
    Settle();
    EXPECT_EQ(Stats::Instance()->score, c.scoreAfterMove);
    control->UndoMove();
    Settle();
    EXPECT_EQ(Stats::Instance()->score, c.scoreAfterUndo);
    EXPECT_EQ(Stats::Instance()->moves, 2);
    ExpectDeckWhole();
  }
}

TEST_F(UndoTest, AFoundationMoveAtLowScoreFloorsAtZeroAndStaysThere) {
  Deal({{0, {{D, 1}, {D, 2}, {D, 3}}}, {7, {{C, 4}}}});
  Stats::Instance()->score = 5;
  Tap(Card(D, 3));
  Settle();
  EXPECT_EQ(Stats::Instance()->score, 0);
  // The entry keeps the full -10 although just 5 points could be lost. Undo must not hand 10 back,
  // or the player would gain by it.
  EXPECT_EQ(MoveHistory::Instance()->Get().back().score, -10);
  control->UndoMove();
  Settle();
  EXPECT_EQ(Stats::Instance()->score, 0);
  EXPECT_EQ(Names(0), (std::vector<std::string>{"D1", "D2", "D3"}));
}

TEST_F(UndoTest, UndoIsRefusedWhenEmptyBusyOrWon) {
  Deal({{7, {{H, 9}}}, {8, {{S, 10}}}});
  control->UndoMove();
  EXPECT_EQ(SoundsPlayed("undo"), 0) << "an empty history plays nothing";
  Tap(Card(H, 9));
  Settle();
  control->autoPlaying = true;
  // A refused undo must leave the history entry in place, since the key press below still has to
  // take this same move back.
  control->UndoMove();
  EXPECT_EQ(Card(H, 9).slot->anchorIndex, 8);
  control->autoPlaying = false;
  control->isWin = true;
  control->UndoMove();
  EXPECT_EQ(Card(H, 9).slot->anchorIndex, 8);
  control->isWin = false;
  backend.PressKey('z', true);  // Ctrl+Z, the desktop's undo
  Step();
  Settle();
  EXPECT_EQ(Card(H, 9).slot->anchorIndex, 7);
  // One sound in total shows that the refused calls were silent too.
  EXPECT_EQ(SoundsPlayed("undo"), 1);
}

}  // namespace
