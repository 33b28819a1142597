#include "TableFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/ParticleSystem.h"
#include "table/CardAnchor.h"
#include "table/CardSite.h"
#include "table/MoveRule.h"

namespace {

class ColumnAndFoundationTest : public TableFixture {
 protected:
  float Estimate(const CardAnchor& column) const {
    float h = static_cast<float>(column.cardStack.front()->height());
    for (const CardBase* card : column.cardStack) h += card->flip ? 50.f : 15.f;
    return h;
  }
};

TEST_F(ColumnAndFoundationTest, ALongColumnIsSqueezedToTheLimitOfTheShownOrientation) {
  struct Case {
    const char* name;
    engine::Size screen;
    int faceUp;
    float limit;
    bool squeezed;
  };
  const Case cases[] = {
      {"portrait, short enough", {720, 1280}, 6, 1280, false},
      {"landscape, squeezed to 700", {1280, 720}, 12, 700, true},
      {"portrait, the same column fits", {720, 1280}, 12, 1280, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetScreen(c.screen);
    // Twelve face-up cards: any suits will do for the layout.
    std::vector<Placed> cards;
    for (int i = 0; i < 6; ++i) cards.push_back({D, 1 + i, false});
    for (int i = 0; i < c.faceUp; ++i) cards.push_back({i % 2 ? S : C, 1 + i, true});
    Deal({{13, cards}});
    auto& column = static_cast<CardAnchor&>(Pile(13));
    const float estimate = Estimate(column);
    if (c.squeezed) {
      ASSERT_GT(estimate, c.limit);
      EXPECT_FLOAT_EQ(column.flipCardSpace, 50 - (estimate - c.limit) / (c.faceUp - 1));
    } else {
      EXPECT_FLOAT_EQ(column.flipCardSpace, 50);
    }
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
  Step();
  EXPECT_EQ(Card(C, 5).state, CardBase::State::flip);
  Settle();
  EXPECT_TRUE(Card(C, 5).flip);
  EXPECT_TRUE(Card(C, 5).clickable);
  control->UndoMove();
  EXPECT_FALSE(Card(C, 5).flip);
  EXPECT_NE(Card(C, 5).state, CardBase::State::flip) << "turning face down never animates";
  EXPECT_FALSE(Card(C, 5).clickable);
  Settle();
}

}  // namespace
