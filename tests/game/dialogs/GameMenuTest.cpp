#include "DialogFixture.h"
#include "dialogs/UIGameTipBox.h"

namespace {

class GameMenuTest : public DialogFixture {};

TEST_F(GameMenuTest, OpensOverADimmedTable) {
  backend.PressKey('g');
  StepSeconds(0.5);
  ASSERT_TRUE(control->uiGameTipBox->IsShowing());
  const auto dims = Drawn("Dialog-Dim");
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_NEAR(dims[0].color.a, 0.55f, 0.01f);
  EXPECT_GE(dims[0].dst.w, 720);
  EXPECT_GE(dims[0].dst.h, 1280);
}

}  // namespace
