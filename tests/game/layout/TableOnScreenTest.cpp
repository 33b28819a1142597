/*
 * Checks that camera size and pile places keep the whole table visible on many screen shapes. The
 * first test asks TableLayout::CameraSizeFor for plain numbers without a scene; the others resize
 * a running scene and compare with UIRoot's visibleRect. That rectangle, the pile and card
 * positions, the card size and the bar heights are in the same units, so edges can be compared
 * directly. The last test puts the whole deck on the table in each screen shape and for both
 * hands.
 */
#include "LayoutFixture.h"
#include "control/TableLayout.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "table/CardAnchor.h"
#include "table/MoveRule.h"

namespace {

constexpr int kPlaceholder = 4;  // the empty pile, never placed

class TableOnScreenTest : public LayoutFixture {
 protected:
  engine::Camera& camera() const { return *ui().uiCamera; }
};

TEST(TableLayoutTest, TheCameraZoomsOutUntilTheTableShowsWhole) {
  struct Case {
    const char* name;
    int width, height;
    const TableLayout& layout;
    // 1 shows the table as designed, and a larger size shows more of the world.
    float size;
  };
  const Case cases[] = {
      {"portrait 9:16 shows the table as designed", 1080, 1920, TableLayout::Portrait(), 1},
      {"taller than 9:16: the whole width", 1080, 2340, TableLayout::Portrait(), 1.21875f},
      {"20:9", 1080, 2400, TableLayout::Portrait(), 1.25f},
      {"a portrait tablet shows more across", 1536, 2048, TableLayout::Portrait(), 1},
      {"landscape 16:9", 1280, 720, TableLayout::Landscape(), 1},
      {"landscape wider than 16:9: the whole height", 844, 390, TableLayout::Landscape(), 720.f * 844 / 390 / 1280},
      {"a landscape tablet", 2048, 1536, TableLayout::Landscape(), 1},
  };
  // For 1080x2340 the height is 2.1667 times the width against 1.7778 at 9:16, which gives
  // 1.21875. A portrait tablet would come to 0.75 by the same sum but stays at 1, since zooming in
  // would cut the table's height.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.layout.CameraSizeFor(c.width, c.height), c.size) << c.name;
}

TEST_F(TableOnScreenTest, TallScreensZoomOutAndTheBackdropStillCoversThem) {
  struct Case {
    engine::Size screen;
    float size;
  };
  for (const Case& c : {Case{{1080, 2340}, 1.21875f}, Case{{1080, 1920}, 1.f}, Case{{720, 1280}, 1.f}}) {
    SCOPED_TRACE(std::to_string(c.screen.w) + "x" + std::to_string(c.screen.h));
    SetScreen(c.screen);
    EXPECT_FLOAT_EQ(camera().orthographicSize(), c.size);
    const engine::Rect shown = engine::UIRoot::Find()->visibleRect();
    // None of these screens is wider than 9:16, so the width sets the zoom: at 1080x2340 the
    // camera shows about 720 by 1560 units.
    EXPECT_NEAR(shown.w, 720, 0.5f) << "the table's width is not what the screen shows across";
    const engine::Texture& backdrop = *control->uiBackgroud;
    EXPECT_GE(backdrop.width(), shown.w);
    EXPECT_GE(backdrop.height(), shown.h);
  }
}

// The longest columns the rules allow (six face-down cards under a king-to-ace run, and more),
// a three-card fan on the waste and the piles' own places: every card and every pile lies
// inside the screen and clear of the two bars, in both hands, at every common shape.
TEST_F(TableOnScreenTest, EveryCardOfTheLongestColumnsLiesOnScreenClearOfTheBars) {
  const engine::Size screens[] = {{720, 1280}, {390, 844}, {1080, 2340}, {1280, 720}, {844, 390}, {2048, 1536}};
  std::vector<Placed> longest, next, faceUpOnly, waste;
  // The four lists share out the 52 cards without a repeat: 19 in the longest column, 17 in the
  // next, 13 clubs and 3 on the waste. The run in the second column stops at the two because the
  // ace of hearts lies on the waste.
  for (int i = 0; i < 6; ++i) longest.push_back({D, 1 + i, false});
  for (int r = 13; r >= 1; --r) longest.push_back({r % 2 ? S : H, r, true});
  for (int i = 0; i < 5; ++i) next.push_back({D, 7 + i, false});
  for (int r = 13; r >= 2; --r) next.push_back({r % 2 ? H : S, r, true});
  for (int r = 13; r >= 1; --r) faceUpOnly.push_back({C, r, true});
  waste = {{D, 12, true}, {D, 13, true}, {H, 1, true}};
  // Drawing three makes the waste fan its cards, which takes more width than a single card.
  SetDrawMode(3);
  for (engine::Size screen : screens) {
    for (bool left : {false, true}) {
      const std::string name = std::to_string(screen.w) + "x" + std::to_string(screen.h) + (left ? " left" : " right");
      SCOPED_TRACE(name);
      SetScreen(screen);
      SetHand(left);
      ASSERT_EQ(ui().currentOrientation, screen.w > screen.h ? Orientation::landscape : Orientation::portrait);
      Deal({{13, longest}, {12, next}, {7, faceUpOnly}, {MoveRule::drawIndex, waste}});
      Settle();
      const engine::Rect shown = engine::UIRoot::Find()->visibleRect();
      // The rectangle's y is its lower edge, so the top edge is y + h; the bars take their heights
      // off both ends.
      const float top = shown.y + shown.h - ui().layout().topBarHeight;
      const float bottom = shown.y + ui().layout().bottomBarHeight;
      // Positions are card centres, so half a card is added or taken away to reach each edge.
      auto expectInside = [&](engine::Vec3 at, const std::string& what) {
        EXPECT_GE(at.x - CardBase::kWidth / 2.f, shown.x) << what << " is cut off on the left";
        EXPECT_LE(at.x + CardBase::kWidth / 2.f, shown.x + shown.w) << what << " is cut off on the right";
        EXPECT_LE(at.y + CardBase::kHeight / 2.f, top) << what << " reaches under the top bar";
        EXPECT_GE(at.y - CardBase::kHeight / 2.f, bottom) << what << " reaches under the bottom bar";
      };
      for (const CardBase* card : control->deck)
        if (card->slot && card->slot->Count() > 0) expectInside(card->GetPosition(), CardName(*card));
      // Piles are checked as well as cards, because an empty pile has a place on the screen too.
      for (int pile = 0; pile < 14; ++pile)
        if (pile != kPlaceholder) expectInside(Pile(pile).GetPosition(), "pile " + std::to_string(pile));
      // The table hangs under the top bar, whatever the screen's height.
      const float stockTop = Pile(MoveRule::deckIndex).GetPosition().y + CardBase::kHeight / 2.f;
      EXPECT_NEAR(top - stockTop, 16, 0.5f) << "the top row does not sit just under the top bar";
      // Readable: a squeezed run still shows the top 26 units of each card, its rank and suit.
      EXPECT_GE(static_cast<const CardAnchor&>(Pile(13)).flipCardSpace, 26);
    }
  }
}

}  // namespace
