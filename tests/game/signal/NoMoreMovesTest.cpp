/*
 * Tests when a game counts as stuck and how the player is told. The first test calls the judgement
 * directly on small hand-made positions. The scene tests lay out a table where the red aces cannot
 * be reached, then draw through the stock and turn the waste over before expecting the box. From
 * there they start a new deal by tap or by keyboard and recognise it by the changed last column.
 */
#include <gtest/gtest.h>

#include "control/NoMoreMoves.h"
#include "control/GameSetting.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UISystem.h"
#include "table/MoveRule.h"
#include "../table/TableFixture.h"

namespace {

using solver::Card;
using solver::Position;

constexpr solver::Suit kD = solver::Suit::Diamonds, kH = solver::Suit::Hearts, kS = solver::Suit::Spades,
                       kC = solver::Suit::Clubs;

// Builds a foundation's cards in order from the ace up to `rank`; a rank of 0 gives an empty one.
std::vector<Card> UpTo(solver::Suit suit, int rank) {
  std::vector<Card> cards;
  for (int r = 1; r <= rank; ++r) cards.push_back({suit, r});
  return cards;
}

// A few cards are enough: the judgement only looks at what could move.
TEST(NoMoreMovesTest, JudgesWhatTheTableAndTheStockStillAllow) {
  struct Case {
    const char* name;
    Position position;
    int drawCount;
    bool stuck;
  };
  // Stuck as it stands: neither nine finds a ten, and the five and six in the stock find no card
  // to go on. The empty columns do not help, as only a king may fill them. The other positions are
  // copies with small changes, so a differing verdict comes from that change.
  Position base;
  base.columns[0] = {{{kH, 2}}, {{kS, 9}}};
  base.columns[1] = {{}, {{kD, 9}}};
  base.stock = {{kC, 5}, {kH, 6}};

  Position secondPass = base;
  secondPass.stock.clear();
  secondPass.waste = {{kH, 8}, {kC, 5}};  // the eight comes up once the waste turns over

  // Drawing three at once brings the six of clubs to the top, and neither it nor the five below it
  // can be played, so the eight stays covered. Drawn singly, the eight comes up first and goes on
  // the nine of spades.
  Position drawThree = base;
  drawThree.stock = {{kH, 8}, {kC, 5}, {kC, 6}};  // in threes the eight is never on top

  Position aceOnTop = base;
  aceOnTop.columns[2] = {{}, {{kS, 1}}};

  // The eight of diamonds takes the seven along onto the nine of spades and turns up the three of
  // clubs.
  Position wholeRun = base;
  wholeRun.columns[2] = {{{kC, 3}}, {{kD, 8}, {kC, 7}}};

  // Moving this king to another empty column uncovers nothing, so it does not count as a move. The
  // face-down three added in `buriedKing` is what makes the same step useful.
  Position loneKing = base;
  loneKing.columns[2] = {{}, {{kS, 13}, {kH, 12}}};
  Position buriedKing = loneKing;
  buriedKing.columns[2].faceDown = {{kC, 3}};
  Position kingFromWaste = base;
  kingFromWaste.waste = {{kD, 13}};

  // The four of clubs can go on the five of diamonds, which frees the five of hearts for the
  // foundation that has reached four. Swapping that five for a jack leaves the four no place, so
  // the heart stays covered.
  Position partRun = base;
  partRun.foundations[3] = UpTo(kH, 4);
  partRun.columns[2] = {{}, {{kS, 6}, {kH, 5}, {kC, 4}}};
  partRun.columns[3] = {{}, {{kD, 5}}};
  Position partRunNowhere = partRun;
  partRunNowhere.columns[3] = {{}, {{kD, 11}}};

  for (const Case& c : {Case{"nothing plays", base, 1, true},
                        Case{"a card of the next pass plays", secondPass, 1, false},
                        Case{"a card drawn one at a time plays", drawThree, 1, false},
                        Case{"the same card never on top in threes", drawThree, 3, true},
                        Case{"an ace goes up", aceOnTop, 1, false},
                        Case{"a whole run uncovers a card", wholeRun, 1, false},
                        Case{"a lone king only changes columns", loneKing, 1, true},
                        Case{"a king uncovers a card", buriedKing, 1, false},
                        Case{"a king from the waste fills a column", kingFromWaste, 1, false},
                        Case{"part of a run frees a card to go up", partRun, 1, false},
                        Case{"the part has nowhere to go", partRunNowhere, 1, true}}) {
    EXPECT_EQ(NoMoreMoves(c.position, c.drawCount), c.stuck) << c.name;
  }
}

class NoMoreMovesSceneTest : public TableFixture {
 public:
  // Black cards all up; the red aces buried under red cards, which have nowhere to go.
  // `clubsUp`: how many clubs are on their foundation; the rest wait in the stock.
  void DealStuck(int clubsUp = 13) {
    std::vector<Placed> spades, clubs, stock;
    // Clubs above `clubsUp` go to the stock list instead of the foundation; with the default of 13
    // that list stays empty.
    for (int r = 1; r <= 13; ++r) {
      spades.push_back({S, r});
      (r <= clubsUp ? clubs : stock).push_back({C, r});
    }
    PileCards piles{{0, spades}, {1, clubs}, {MoveRule::deckIndex, stock}};
    piles.push_back({MoveRule::anchorIndex, {{H, 1, false}, {H, 2}}});
    piles.push_back({MoveRule::anchorIndex + 1, {{D, 1, false}, {D, 2}}});
    piles.push_back({MoveRule::anchorIndex + 2, {{H, 3}}});
    piles.push_back({MoveRule::anchorIndex + 3, {{D, 3}}});
    piles.push_back({MoveRule::anchorIndex + 4, {{H, 4}}});
    piles.push_back({MoveRule::anchorIndex + 5, {{D, 4}}});
    piles.push_back({MoveRule::anchorIndex + 6, {{H, 5}}});
    Deal(piles);
    Step(2);
  }
  bool Showing() const { return control->uiNoMoreMoves->IsShowing(); }
  // Draws through the stock and turns the waste over: the box comes up.
  void CycleTheStock() {
    const int stock = Pile(MoveRule::deckIndex).Count();
    // One tap more than there are cards: the last one turns the waste over. The count is taken
    // beforehand because it falls with the draws.
    for (int i = 0; i <= stock; ++i) {
      TapStock();
      Settle();
    }
  }
};

// The box has to wait for the whole cycle, so its absence is checked after the deal and again with
// the stock empty, one tap before it appears.
TEST_F(NoMoreMovesSceneTest, AStuckTableSaysSoOnceTheStockHasBeenTurnedOver) {
  DealStuck();
  EXPECT_FALSE(Showing()) << "the stock has not been tried yet";
  const int stock = Pile(MoveRule::deckIndex).Count();
  for (int i = 0; i < stock; ++i) {
    TapStock();
    Settle();
  }
  ASSERT_EQ(Pile(MoveRule::deckIndex).Count(), 0);
  EXPECT_FALSE(Showing()) << "the waste has not been turned over yet";
  TapStock();
  Settle();
  ASSERT_TRUE(Showing());
  // `DealStuck` leaves a lone five of hearts in this column, so an ordinary deal is bound to
  // change the names.
  const std::vector<std::string> before = Names(MoveRule::anchorIndex + 6);
  TapCentreOf(control->uiNoMoreMoves->uiConfirm->object());
  Step(180);
  EXPECT_FALSE(Showing());
  EXPECT_NE(Names(MoveRule::anchorIndex + 6), before) << "a new deal";
}

TEST_F(NoMoreMovesSceneTest, TheKeyboardWalksBothButtonsAndEnterPressesTheFocusedOne) {
  DealStuck();
  CycleTheStock();
  ASSERT_TRUE(Showing());
  engine::KeyboardFocus& focus = engine::UISystem::current()->focus();
  // Focus is held by colliders, not buttons, so the expected button must be translated before
  // comparing.
  auto colliderOf = [](const engine::Button* button) { return button->object().GetComponent<engine::Collider>(); };
  const UIMessageBoxNY& box = *control->uiNoMoreMoves;
  // New game stands on the left, Restart on the right; the walk wraps round.
  for (const engine::Button* expected : {box.uiConfirm, box.uiCancel, box.uiConfirm}) {
    backend.PressKey(engine::keycode::Tab);
    Step();
    ASSERT_EQ(focus.focused(), colliderOf(expected));
  }
  const std::vector<std::string> before = Names(MoveRule::anchorIndex + 6);
  backend.PressKey(engine::keycode::Return);
  Step(180);
  EXPECT_FALSE(Showing());
  EXPECT_NE(Names(MoveRule::anchorIndex + 6), before) << "Enter on New game did not deal anew";
}

// With 12 clubs up, `DealStuck` puts the king in the stock while its foundation ends at the queen,
// so one card is still playable.
TEST_F(NoMoreMovesSceneTest, ATableWithAMoveLeftWaits) {
  DealStuck(12);  // the king of clubs can still go up from the waste
  EXPECT_FALSE(Showing());
}

}  // namespace
