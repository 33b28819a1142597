/*
 * Checks how cards are laid out and animated on columns and foundations: the squeeze of long
 * columns, the burst and delayed sound when an ace goes up, and the turning of an uncovered card.
 * The tests deal a few chosen cards, tap or undo, and read the results from the cards and piles,
 * with the number of frames stepped deciding which moment is observed.
 */
#include "TableFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/ParticleSystem.h"
#include "table/CardAnchor.h"
#include "table/CardSite.h"
#include "table/MoveRule.h"

namespace {

class ColumnAndFoundationTest : public TableFixture {
 protected:
  // Height the column would need without a squeeze: one card plus 50 for a face-up and 15 for a
  // face-down card. The last card is counted too, though nothing lies on it, so the estimate errs
  // on the long side.
  float Estimate(const CardAnchor& column) const {
    float h = static_cast<float>(column.cardStack.front()->height());
    for (const CardBase* card : column.cardStack) h += card->flip ? 50.f : 15.f;
    return h;
  }
};

TEST_F(ColumnAndFoundationTest, ALongColumnIsSqueezedJustEnoughToEndAboveTheBottomBar) {
  struct Case {
    const char* name;
    engine::Size screen;
    int faceUp;
    bool squeezed;
  };
  const Case cases[] = {
      {"portrait, the longest column fits", {720, 1280}, 13, false},
      {"landscape, a short run fits", {1280, 720}, 6, false},
      {"landscape, a long run is squeezed", {1280, 720}, 12, true},
      {"wide landscape, squeezed more", {844, 390}, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the deal, so that the column is laid out for this screen.
    SetScreen(c.screen);
    // Any suits will do for the layout.
    std::vector<Placed> cards;
    for (int i = 0; i < 6; ++i) cards.push_back({D, 1 + i, false});
    for (int i = 0; i < c.faceUp; ++i) cards.push_back({i % 2 ? S : C, 1 + i, true});
    Deal({{13, cards}});
    auto& column = static_cast<CardAnchor&>(Pile(13));
    const float estimate = Estimate(column);
    const float room = column.GetPosition().y + CardBase::kHeight / 2.f - GameControl::TableBottom();
    if (c.squeezed) {
      ASSERT_GT(estimate, room);
      // The excess is shared among the gaps between face-up cards, one fewer than the cards. With
      // 12 of them and 110 too much, each of the 11 gaps would shrink by 10, from 50 to 40.
      EXPECT_FLOAT_EQ(column.flipCardSpace, 50 - (estimate - room) / (c.faceUp - 1));
    } else {
      ASSERT_LE(estimate, room);
      EXPECT_FLOAT_EQ(column.flipCardSpace, 50);
    }
    const float bottomEdge = column.cardStack.back()->GetPosition().y - CardBase::kHeight / 2.f;
    EXPECT_GE(bottomEdge, GameControl::TableBottom()) << "the last card reaches into the bottom bar";
    // Face-down cards stay 15 apart whatever the squeeze.
    EXPECT_FLOAT_EQ(column.cardStack[0]->GetPosition().y - column.cardStack[1]->GetPosition().y, 15);
  }
}

TEST_F(ColumnAndFoundationTest, AnAceLandsOnItsFoundationWithItsBurstAndTheSoundLater) {
  Deal({{7, {{H, 1}}}});
  Tap(Card(H, 1));
  Settle();
  auto& site = static_cast<CardSite&>(Pile(0));
  EXPECT_EQ(Card(H, 1).GetPosition(), site.GetPosition());
  // The ace lies on pile 0 yet its burst is entry 1, so the entry follows the suit and not the
  // pile.
  ASSERT_NE(site.particleList[1], nullptr);
  EXPECT_TRUE(site.particleList[1]->activeSelf()) << "the hearts burst plays on arrival";
  EXPECT_FALSE(site.particleList[0]->activeSelf());
  EXPECT_EQ(SoundsPlayed("cardbacksite-wav"), 0);
  Step(15);  // 0.25 s
  EXPECT_EQ(SoundsPlayed("cardbacksite-wav"), 1);
}

TEST_F(ColumnAndFoundationTest, UncoveringTurnsTheCardWithTheFlipAndUndoTurnsItBackAtOnce) {
  Deal({{7, {{C, 5, false}, {H, 9}}}, {8, {{S, 10}}}});
  Tap(Card(H, 9));
  // A single frame, because the flip is over by the time the table has settled.
  Step();
  EXPECT_EQ(Card(C, 5).state, CardBase::State::flip);
  Settle();
  EXPECT_TRUE(Card(C, 5).flip);
  EXPECT_TRUE(Card(C, 5).clickable);
  control->UndoMove();
  // Checked with no frame in between: the undo itself must turn the card back and make it
  // unclickable.
  EXPECT_FALSE(Card(C, 5).flip);
  EXPECT_NE(Card(C, 5).state, CardBase::State::flip) << "turning face down never animates";
  EXPECT_FALSE(Card(C, 5).clickable);
  Settle();
}

}  // namespace
