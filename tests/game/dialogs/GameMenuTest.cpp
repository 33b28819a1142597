// The game menu: each button does what it says, once, and Restart follows the flags.
#include <algorithm>

#include "DialogFixture.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "dialogs/UIDialog.h"
#include "dialogs/UIGameTipBox.h"
#include "dialogs/UILeaderBoard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "records/TotalStats.h"
#include "table/MoveHistory.h"

namespace {

// The tests drive the game menu by key presses and taps, then look at the table, the move history,
// the games-played count and the interstitial requests recorded here. Tests that need a game in
// progress deal and move first and open the menu afterwards, so one recorded move tells an
// untouched table from a new or replayed deal. Closing takes time, so many checks step the clock
// past it before asking whether the menu is gone.
class GameMenuTest : public DialogFixture {
 protected:
  // The base set-up must run first, since the menu is reached through its controller. Replacing
  // the interstitial callback turns each request into a list entry holding the games-played number
  // it was given.
  void SetUp() override {
    DialogFixture::SetUp();
    menu = control->uiGameTipBox;
    ASSERT_NE(menu, nullptr);
    control->showSmartInterstitial = [this](int played) { interstitials.push_back(played); };
  }
  void OpenMenu() {
    backend.PressKey('g');
    // The wait lets the opening animation run before a test taps a button.
    StepSeconds(0.3);
    ASSERT_TRUE(menu->IsShowing());
  }
  // A dealt game with one move made.
  void DealAndMove() {
    control->StartNewGame();
    FinishDeal();
    TapStock();
    Settle();
    ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
  }
  int GamesPlayed() const { return TotalStats::Instance()->GetTotalStats().gamePlayed; }

  UIGameTipBox* menu = nullptr;
  std::vector<int> interstitials;
};

TEST_F(GameMenuTest, OpensOverADimmedTable) {
  OpenMenu();
  const auto dims = Drawn("Dialog-Dim");
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_NEAR(dims[0].color.a, 0.55f, 0.01f);
  EXPECT_GE(dims[0].dst.w, 720);
  EXPECT_GE(dims[0].dst.h, 1280);
}

TEST_F(GameMenuTest, OpensWithAShortGrowingFadeInAndFadesOutAsItCloses) {
  engine::Object* box = menu->object().FindChild("Fit")->FindChild("Box");
  auto* sprite = box->GetComponent<engine::Sprite>();
  backend.PressKey('g');
  // One frame lets the key press take effect before the first sample is read.
  Step();
  std::vector<float> scales, alphas;
  // Samples lie two frames apart and each must exceed the one before, so the opening has to be
  // still in progress ten frames after the first sample.
  for (int frame = 0; frame < 6; ++frame) {
    scales.push_back(box->localScale.x);
    alphas.push_back(sprite->alpha());
    Step(2);
  }
  for (size_t i = 1; i < scales.size(); ++i) {
    EXPECT_GT(scales[i], scales[i - 1]) << "the box does not grow at step " << i;
    EXPECT_GT(alphas[i], alphas[i - 1]) << "the box does not fade in at step " << i;
  }
  // The growth is slight, starting above 0.85 of full size, while the fade starts below half.
  EXPECT_GT(scales.front(), 0.85f);
  EXPECT_LT(alphas.front(), 0.5f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(box->localScale.x, 1);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1);

  menu->Show(false);
  StepSeconds(0.1);
  const float halfway = sprite->alpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  StepSeconds(0.1);
  EXPECT_LT(sprite->alpha(), halfway) << "the box does not fade out while closing";
}

TEST_F(GameMenuTest, NewGameDealsOnceForADoubleTapThenAsksForOneInterstitial) {
  DealAndMove();
  const int before = GamesPlayed();
  OpenMenu();
  TapOn(menu->uiNewGameBtn);
  StepSeconds(0.1);
  // The second tap comes 0.1 s after the first, while the menu is still closing, and must not deal
  // again.
  TapOn(menu->uiNewGameBtn);
  FinishDeal();
  StepSeconds(1);
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_EQ(GamesPlayed(), before + 1) << "the unfinished game was counted lost more than once";
  // The abandoned game counts as played, so with 3 games before, the list must be exactly one
  // entry, 4.
  EXPECT_EQ(interstitials, std::vector<int>{before + 1});
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
  ExpectFreshDeal();
}

TEST_F(GameMenuTest, RestartReplaysTheDealAndClosesTheMenu) {
  DealAndMove();
  // Taken after the move, yet still the dealt layout, because drawing from the stock leaves the
  // columns alone.
  const auto dealt = Columns();
  OpenMenu();
  TapOn(menu->uiRestartBtn);
  FinishDeal();
  StepSeconds(1);
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_EQ(Columns(), dealt);
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
  EXPECT_EQ(interstitials.size(), 1u);
}

TEST_F(GameMenuTest, TheOtherButtonsAndATapOutsideOnlyCloseTheMenu) {
  DealAndMove();
  struct Case {
    const char* name;
    engine::Object* tapped;
  };
  for (Case c : {Case{"statistics", &menu->uiStatsBtn->object()}, Case{"seven-day", &menu->uiDaily7Btn->object()},
                 Case{"cancel", &menu->uiCancelBtn->object()}, Case{"outside the menu", menu->uiBackground}}) {
    SCOPED_TRACE(c.name);
    OpenMenu();
    if (c.tapped == menu->uiBackground) {
      backend.Tap({20, 20});  // the dimmed table near a corner
      Step();
    } else {
      TapObject(*c.tapped);
    }
    // The two waits bracket the closing time: at 0.45 s the menu must still show, at 0.55 s it
    // must be gone.
    StepSeconds(0.45);
    EXPECT_TRUE(menu->IsShowing()) << "closed before its 0.5 s";
    StepSeconds(0.1);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_EQ(MoveHistory::Instance()->Count(), 1) << "the game on the table changed";
    // Statistics and seven-day open their screens over the table; the next case starts without.
    for (auto* screens : {&UIControl::uiControl->uiStatistics, &UIControl::uiControl->ui7Day})
      for (UIDialog* screen : *screens) screen->UIBase::Show(false);
  }
  // None of these four ways out starts a new deal, so none may ask for an interstitial; the
  // slide-out sound plays once for each.
  EXPECT_TRUE(interstitials.empty());
  EXPECT_EQ(SoundsPlayed("main_menu_slide_out-wav"), 4);
}

// The menu is still closing while the screen it opened comes up: the back key is that screen's.
TEST_F(GameMenuTest, TheBackKeyClosesTheScreenTheMenuJustOpened) {
  UIBottom* bar = UIControl::uiControl->bottom();
  struct Case {
    const char* name;
    engine::Button* button;
    UIDialog* screen;
  };
  for (Case c : {Case{"statistics", menu->uiStatsBtn, bar->uiStatistics}, Case{"seven-day", menu->uiDaily7Btn, bar->ui7Day}}) {
    SCOPED_TRACE(c.name);
    OpenMenu();
    TapOn(c.button);
    ASSERT_TRUE(c.screen->IsShowing());
    // Both must be showing when back is pressed, or the test could not tell which of them took the
    // key.
    ASSERT_TRUE(menu->IsShowing()) << "the menu no longer closes with a delay; the case shows nothing";
    backend.PressBack();
    Step();
    // Waits for the slower of the two closings plus a small margin, as both are checked
    // afterwards.
    StepSeconds(std::max<double>(c.screen->closeWait, UIGameTipBox::kCloseSeconds) + 0.05);
    EXPECT_FALSE(c.screen->IsShowing()) << "the back key went to the closing menu";
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_EQ(backend.backgroundRequests(), 0);
  }
}

TEST_F(GameMenuTest, ScoreShowsTheLeaderboard) {
  OpenMenu();
  TapOn(menu->uiScoreBtn);
  // Longer than the menu's half-second closing.
  StepSeconds(0.6);
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_TRUE(control->uiLeaderBoard->IsShowing());
}

TEST_F(GameMenuTest, RestartIsOfferedOnlyForADealThatIsNotWon) {
  struct Case {
    const char* name;
    bool gameInit, isWin, offered;
  };
  // Right after a deal the deal can be replayed: Restart follows the flags.
  for (Case c : {Case{"nothing dealt yet", true, false, false}, Case{"right after a deal, and on in play", false, false, true},
                 Case{"a won game", false, true, false}}) {
    SCOPED_TRACE(c.name);
    // The flags are set by hand, without dealing or winning, and before the menu opens, so the
    // button's state on opening is what gets tested.
    control->gameInit = c.gameInit;
    control->isWin = c.isWin;
    OpenMenu();
    EXPECT_EQ(menu->uiRestartBtn->state(), c.offered ? engine::Button::Normal : engine::Button::Disabled);
    EXPECT_EQ(menu->uiRestartBtn->enabled(), c.offered);
    menu->Show(false);
    // Lets the menu finish closing, so the next case opens it afresh.
    StepSeconds(0.6);
  }
}

TEST_F(GameMenuTest, RestartAfterAWinDoesNothingEvenWhenItsButtonIsLive) {
  DealAndMove();
  control->isWin = true;
  OpenMenu();
  // A won game leaves the button disabled; forcing it live lets the tap through, so the refusal
  // has to come from the action behind it.
  menu->uiRestartBtn->SetInteractive(true);
  TapOn(menu->uiRestartBtn);
  StepSeconds(0.6);
  // The refused tap must not close the menu either, even after the time a closing would take.
  EXPECT_TRUE(menu->IsShowing());
  EXPECT_EQ(MoveHistory::Instance()->Count(), 1) << "the won game was replayed";
  EXPECT_TRUE(interstitials.empty());
}

TEST_F(GameMenuTest, TheKeyOpensItExceptWhileTheTablePlaysByItselfAndBackClosesIt) {
  control->autoPlaying = true;
  backend.PressKey('g');
  // The same wait as in OpenMenu, so the menu is not missing merely because it was checked too
  // early.
  StepSeconds(0.3);
  EXPECT_FALSE(menu->IsShowing());
  control->autoPlaying = false;
  // With only the flag cleared, the same key now has to open the menu, which shows that the flag
  // was what held it back.
  OpenMenu();
  backend.PressBack();
  StepSeconds(0.6);
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_EQ(backend.backgroundRequests(), 0) << "the back key left the game instead of closing the menu";
}

}  // namespace
