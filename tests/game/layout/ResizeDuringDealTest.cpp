/*
 * Resizes the window in the middle of the opening deal: the camera fits the new shape at once,
 * while the piles wait for the deal's end and then move with their cards.
 */
#include "control/UIControl.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIRoot.h"
#include "game/deals/DealFixture.h"

namespace {

class ResizeDuringDealTest : public DealFixture {};

TEST_F(ResizeDuringDealTest, ThePilesMoveForANewWindowShapeOnceTheDealHasEnded) {
  control->StartNewGame();
  Step();
  // The resize has to fall inside the deal, or the test would prove nothing about waiting.
  ASSERT_TRUE(control->autoPlaying);
  const engine::Vec3 stockBefore = Pile(MoveRule::deckIndex).GetPosition();
  backend.Resize({720, 1560});  // taller than 9:16: the screen's top edge moves up
  Step(2);
  EXPECT_EQ(Pile(MoveRule::deckIndex).GetPosition(), stockBefore)
      << "the stock moved under the cards the deal sends to it";
  // The height grows from 1280 to 1560 at the same width, and 1560 / 1280 = 1.21875.
  EXPECT_FLOAT_EQ(UIControl::uiControl->uiCamera->orthographicSize(), 1.21875f)
      << "the picture was not fitted at once";
  FinishDeal();
  ExpectFreshDeal();
  const engine::Rect shown = engine::UIRoot::Find()->visibleRect();
  const float stockTop = Pile(MoveRule::deckIndex).GetPosition().y + CardBase::kHeight / 2.f;
  EXPECT_NEAR(shown.y + shown.h - stockTop, UIControl::uiControl->layout().topBarHeight + 16, 0.5f)
      << "the table stayed where the old window's top was";
  EXPECT_EQ(control->cardDeck->cardStack.back()->GetPosition(), Pile(MoveRule::deckIndex).GetPosition())
      << "the stock's cards were left at its old place";
}

}  // namespace
