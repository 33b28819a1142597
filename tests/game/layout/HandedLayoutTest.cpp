/*
 * Checks on which positions the piles stand for a right-handed and a left-handed player. In
 * portrait a change of hand moves piles to other entries of control->allCardSlot, so that test
 * asks PositionOf; in landscape the positions themselves get new x values, so that test reads
 * localPosition. SetHand writes the setting, lays the table out and steps one frame; the last test
 * calls ChangeHandedLayout directly to see the refresh flags before a frame runs.
 */
#include "LayoutFixture.h"
#include "table/MoveRule.h"

namespace {

class HandedLayoutTest : public LayoutFixture {};

constexpr int kStock = MoveRule::deckIndex;
constexpr int kWaste = MoveRule::drawIndex;

TEST_F(HandedLayoutTest, PortraitPutsTheStockAndWasteOnThePlayersSide) {
  struct Case {
    const char* name;
    bool left;
    int stock, waste, firstFoundation;
  };
  const Case cases[] = {{"right-handed", false, 6, 5, 0}, {"left-handed", true, 0, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetHand(c.left);
    EXPECT_EQ(PositionOf(kStock), c.stock);
    EXPECT_EQ(PositionOf(kWaste), c.waste);
    // Left-handed, foundations 0 to 3 stand on positions 3 to 6; with the stock on 0 and the waste
    // on 2, position 1 is left over.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PositionOf(i), c.firstFoundation + i) << "foundation " << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PositionOf(i + 7), i + 7) << "column " << i;
    EXPECT_EQ(Pile(kStock).GetPosition(), control->allCardSlot[c.stock]->localPosition)
        << "the stock's cards lie where its position stands";
  }
  // Left-handed, position 1 stays free for the waste's fan, which opens to the left.
  SetHand(true);
  for (int pile = 0; pile < 14; ++pile) EXPECT_NE(PositionOf(pile), 1) << "pile " << pile;
}

TEST_F(HandedLayoutTest, LandscapeMirrorsTheSideRowForTheLeftHandAndBack) {
  SetScreen({1280, 720});
  ASSERT_EQ(ui().currentOrientation, Orientation::landscape);
  auto& positions = control->allCardSlotLandscape;
  // A scene built with the stock at x = 400 and the waste at x = 250, right-handed.
  positions[6]->localPosition.x = 400;
  positions[5]->localPosition.x = 250;
  const float foundations[4] = {-560, -460, -360, -260};
  for (int i = 0; i < 4; ++i) positions[i]->localPosition.x = foundations[i];
  // Copied by value before the hand changes, so a shifted column shows up in the comparison below.
  std::vector<engine::Vec3> columns;
  for (int i = 7; i < 14; ++i) columns.push_back(positions[i]->localPosition);
  const float stockY = positions[6]->localPosition.y;

  SetHand(false);
  EXPECT_FLOAT_EQ(positions[6]->localPosition.x, 400) << "already on the right-handed side";

  SetHand(true);
  EXPECT_FLOAT_EQ(positions[6]->localPosition.x, -400);
  // Not the plain mirror image, -250: the waste stands 70 units further right, 220 from the stock
  // instead of 150.
  EXPECT_FLOAT_EQ(positions[5]->localPosition.x, -180);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(positions[i]->localPosition.x, -foundations[i]) << i;
  EXPECT_FLOAT_EQ(positions[6]->localPosition.y, stockY);
  EXPECT_FLOAT_EQ(Pile(kStock).GetPosition().x, -400) << "the stock follows its position";
  EXPECT_FLOAT_EQ(Pile(kWaste).GetPosition().x, -180);
  for (int i = 7; i < 14; ++i) EXPECT_EQ(positions[i]->localPosition, columns[i - 7]) << "column positions moved";

  SetHand(true);
  EXPECT_FLOAT_EQ(positions[6]->localPosition.x, -400) << "mirrored twice for the same hand";

  // Going back has to undo the extra 70 units too, so the waste returns to exactly 250.
  SetHand(false);
  EXPECT_FLOAT_EQ(positions[6]->localPosition.x, 400);
  EXPECT_FLOAT_EQ(positions[5]->localPosition.x, 250);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(positions[i]->localPosition.x, foundations[i]) << i;
  EXPECT_EQ(PositionOf(kStock), 6);
  EXPECT_EQ(PositionOf(kWaste), 5);
}

TEST_F(HandedLayoutTest, ALayoutThatMovesNoPileRefreshesNone) {
  // A refresh would snap cards on their way (a deal gathering them on the stock) to their piles.
  for (engine::Size screen : {engine::Size{720, 1280}, engine::Size{1280, 720}}) {
    SetScreen(screen);
    Step();
    ui().ChangeHandedLayout();
    for (int pile = 0; pile < 14; ++pile) EXPECT_FALSE(Pile(pile).needRefresh) << "pile " << pile;
  }
  // SetHand would step a frame after the layout, and the flag has to be read before that.
  GameSetting::Instance()->leftHanded = 1;
  ui().ChangeHandedLayout();
  EXPECT_TRUE(Pile(kStock).needRefresh) << "the stock moved and kept its cards where they were";
}

}  // namespace
