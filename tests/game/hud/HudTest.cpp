// The head-up display: the top bar's counters, the bottom bar's buttons, collapse, hands and
// the back key's chain.
#include "../dialogs/DialogFixture.h"
#include "control/GameSetting.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "control/UIGameWin.h"
#include "control/UITop.h"
#include "dialogs/UIDialog.h"
#include "dialogs/UIGameTipBox.h"
#include "dialogs/UIMessageBox.h"
#include "engine/core/Clock.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "dialogs/UIHint.h"
#include "records/Stats.h"
#include "records/UIDaily.h"
#include "records/UIDaily30GetCrown.h"
#include "table/MoveHistory.h"

namespace {

using engine::Object;

// The tests work on the scene's own bars. There is one bottom bar for each display, and ui() and
// bar() look up the live objects at each call, so they stay right after a layout switch.
class HudTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // Comes first because ui() dereferences this pointer. A fatal failure in SetUp also keeps the
    // test body from running.
    ASSERT_NE(UIControl::uiControl, nullptr);
    ASSERT_EQ(ui().uiBottom.size(), 2u);
    ASSERT_NE(bar(), nullptr);
  }
  void TearDown() override {
    // The setting and the clock belong to the whole process, so a left hand or a stopped clock
    // would otherwise carry over into the next test.
    GameSetting::Instance()->leftHanded = 0;
    engine::Clock::UseSystem();
    DialogFixture::TearDown();
  }
  UIControl& ui() const { return *UIControl::uiControl; }
  // Do not keep the result across a layout switch: afterwards the other display's bar is the live
  // one.
  UIBottom* bar() const { return ui().bottom(); }
  // A screen of the bar that closes at once, hidden until opened.
  UIDialog* MakeScreen(const std::string& name) {
    Object* object = Object::Create(name, &engine::UIRoot::Find()->object());
    // It gets no animator, and a dialog without one hides inside OnClose, so tests need not wait
    // for it.
    auto* screen = object->AddComponent<UIDialog>();
    object->SetActive(false);
    return screen;
  }
  // Gives the live bar its options and statistics screens (the calendar is the scene's) and
  // shows it again.
  void GiveScreens() {
    bar()->uiOption = MakeScreen("Options");
    bar()->uiStatistics = MakeScreen("Statistics");
    // Showing the bar is what makes it decide which buttons have a screen behind them, so it has
    // to follow the two assignments.
    bar()->Show(true);
    Step();
  }
  // Looks at the whole chain of parents, so a button inside a hidden group counts as hidden.
  static bool Shown(const engine::Button* button) { return button->object().activeInHierarchy(); }
  UIGameTipBox& menu() const { return *control->uiGameTipBox; }
};

TEST_F(HudTest, TheTopBarShowsTheCountersAtEveryPhysicsStep) {
  // Only active bars are asked for, so the hidden copy of the other display is left out.
  const auto tops = control->uiTopGo->GetComponentsInChildren<UITop>(false);
  ASSERT_EQ(tops.size(), 1u) << "one top bar shows";
  UITop* top = tops[0];
  // The game clock counts whole seconds of the wall clock; held still, a slow run cannot pass a
  // second between the start and the look.
  engine::FixedClock clock(1709596800);
  Stats& stats = *Stats::Instance();
  stats.score = 120;
  stats.moves = 7;
  // 65 seconds are one minute and five seconds, shown as 01:05; one second more gives 01:06.
  stats.timeElapse = 65;
  stats.StartCounting();  // the clock runs from the elapsed time on
  Step(2);
  EXPECT_EQ(top->uiScore->text(), "120");
  EXPECT_EQ(top->uiTime->text(), "01:05");
  EXPECT_EQ(top->uiMoves->text(), "7");
  // Lower than before, so a display that only follows a rising score would fail.
  stats.score = 95;
  stats.moves = 8;
  clock.AdvanceSeconds(1);
  Step(2);
  EXPECT_EQ(top->uiScore->text(), "95");
  EXPECT_EQ(top->uiTime->text(), "01:06");
  EXPECT_EQ(top->uiMoves->text(), "8");
}

TEST_F(HudTest, ADealtTableRedrawsOncePerSecondOfItsClockAndAnIdleOneNotAtAll) {
  // A fixed clock lets the test choose when a second passes, whatever the speed of the run.
  engine::Clock::SetFixed(1'000'000'000, 0);
  control->StartNewGame();
  FinishDeal();
  Settle();
  // Lets the frames that still draw after the deal go by before counting starts.
  StepSeconds(1);
  int before = backend.presentCount();
  StepSeconds(2);
  EXPECT_EQ(backend.presentCount(), before) << "an idle table with the clock stopped draws";

  // A new game's clock stands still until it is started, which the first half of this test relies
  // on.
  Stats::Instance()->StartCounting();
  // The frames right after the start may draw once for it, so the count is taken after them.
  Step(3);
  before = backend.presentCount();
  for (int second = 0; second < 3; ++second) {
    // The clock moves 1000 ms at once and then a second of frames runs, of which just one may
    // draw. Three rounds make the 3 expected below.
    engine::Clock::Advance(1000);
    StepSeconds(1);
  }
  EXPECT_EQ(backend.presentCount() - before, 3) << "the running clock should draw once a second";
}

TEST_F(HudTest, TheGameButtonOpensTheMenuWithItsSoundAndClosesAnOpenOneWithout) {
  ASSERT_TRUE(bar()->uiTweenFlashing->object().activeSelf()) << "the Game button does not flash at start";
  TapOn(bar()->uiGameBtn);
  StepSeconds(0.3);
  ASSERT_TRUE(menu().IsShowing());
  EXPECT_EQ(SoundsPlayed("main_menu_slide_in-wav"), 1);
  EXPECT_FALSE(bar()->uiTweenFlashing->object().activeSelf()) << "the flashing goes on after the press";
  // The same handler opens and closes: called while the menu is up, it takes the menu away.
  bar()->OnGameBtn();
  StepSeconds(0.6);
  EXPECT_FALSE(menu().IsShowing());
  // Still 1 from the opening above; a second count would mean that closing went through the
  // opening path.
  EXPECT_EQ(SoundsPlayed("main_menu_slide_in-wav"), 1) << "closing the menu played the slide-in";
  // The desktop key is the same button.
  backend.PressKey('g');
  StepSeconds(0.3);
  EXPECT_TRUE(menu().IsShowing());
  backend.PressKey('g');
  StepSeconds(0.6);
  EXPECT_FALSE(menu().IsShowing());
}

TEST_F(HudTest, ButtonsDoNothingWhileTheTablePlaysItself) {
  GiveScreens();
  control->autoPlaying = true;
  TapOn(bar()->uiOptionBtn);
  TapOn(bar()->uiRankBtn);
  TapOn(bar()->uiGameBtn);
  // Calls the opening directly, without a button, so the guard has to hold in ShowDialog as well
  // as in the button handlers.
  bar()->ShowDialog(bar()->uiStatistics);
  Step();
  EXPECT_FALSE(bar()->uiOption->IsShowing());
  EXPECT_FALSE(bar()->uiDaily->IsShowing());
  EXPECT_FALSE(bar()->uiStatistics->IsShowing());
  EXPECT_FALSE(menu().IsShowing());
  // A press that counted would have stopped the flashing, so it was dropped before it had any
  // effect.
  EXPECT_TRUE(bar()->uiTweenFlashing->object().activeSelf());
  control->autoPlaying = false;
  // The same tap works once the flag is down, which proves that the flag alone had stopped it.
  TapOn(bar()->uiOptionBtn);
  EXPECT_TRUE(bar()->uiOption->IsShowing()) << "the options button does not open its screen";
}

TEST_F(HudTest, AScreenNotInTheSceneHidesItsButton) {
  EXPECT_TRUE(Shown(bar()->uiRankBtn)) << "the scene's daily calendar has no button";
  // Kept so that the scene's calendar can be put back for the second half of the test.
  UIDaily* calendar = bar()->uiDaily;
  bar()->uiDaily = nullptr;  // as a scene without the calendar
  bar()->Show(true);
  Step();
  EXPECT_TRUE(Shown(bar()->uiOptionBtn)) << "the options screen is in the scene";
  EXPECT_FALSE(Shown(bar()->uiRankBtn));
  EXPECT_TRUE(Shown(bar()->uiGameBtn));
  EXPECT_TRUE(Shown(bar()->uiUndoBtn));
  // Active itself, not its parents, is what counts here: the entry must be switched off on its
  // own.
  EXPECT_FALSE(bar()->uiAdMoreGames->activeSelf()) << "more games shows with no remote configuration";
  bar()->uiDaily = calendar;
  GiveScreens();
  EXPECT_TRUE(Shown(bar()->uiOptionBtn));
  // With the calendar back and the bar shown again its button returns, so hiding is not final.
  EXPECT_TRUE(Shown(bar()->uiRankBtn));
}

TEST_F(HudTest, AFinishedPromptMarksTheOptionsOfTheShownBarUnlessTheyAreOpen) {
  GiveScreens();
  // The landscape copy, out of sight in portrait; it must leave its mark alone when the broadcast
  // goes out.
  UIBottom* hidden = ui().uiBottom[Orientation::landscape];
  for (std::string_view event : {platform::MessageDefine::ShowFinishRateMessage, platform::MessageDefine::ShowFinishInviteMessage}) {
    SCOPED_TRACE(event);
    // Takes away the mark the previous event left, so each event has to set it again.
    bar()->ShowOptionTips(false);
    bar()->uiOption->Show(true, nullptr);
    platform::Messenger::Broadcast(event);
    EXPECT_FALSE(bar()->uiOptionTipGo->activeSelf()) << "marked while the options are open";
    // Closes at once, having no animation, so the second broadcast finds the options shut.
    bar()->uiOption->OnClose();
    Step();
    platform::Messenger::Broadcast(event);
    EXPECT_TRUE(bar()->uiOptionTipGo->activeSelf());
    EXPECT_FALSE(hidden->uiOptionTipGo->activeSelf()) << "the hidden copy acted";
  }
  // Opening the options takes the mark away (once the invitation's thanks are read).
  if (control->uiMessageBox->IsShowing()) TapOn(control->uiMessageBox->uiConfirm);
  // Gives the closing message box a second of frames to go, since it could take the tap meant for
  // the options button.
  Step(60);
  TapOn(bar()->uiOptionBtn);
  EXPECT_FALSE(bar()->uiOptionTipGo->activeSelf());
}

TEST_F(HudTest, AwardsOfAWinOpenTheirScreenFromTheShownBar) {
  GiveScreens();
  // Neither the scene setup here nor GiveScreens supplies this screen, so the test adds its own.
  bar()->ui7Day = MakeScreen("SevenDay");
  using platform::MessageDefine;
  platform::Messenger::Broadcast(MessageDefine::ShowDailyWinMedalAniMessage, 10);
  EXPECT_TRUE(bar()->uiDaily->IsShowing());
  // Closed between the two events, or the next check would pass on the calendar the medal had
  // opened.
  bar()->uiDaily->OnClose();
  Step();
  platform::Messenger::Broadcast(MessageDefine::ShowDailyWinCrownAniMessage, engine::Date{2026, 12, 25}, true);
  EXPECT_TRUE(bar()->uiDaily->IsShowing());
  Step();
  // Opening the calendar is not enough: the award is shown on it, one frame later.
  EXPECT_TRUE(bar()->uiDaily->uiGetCrown->object().activeSelf()) << "the calendar opened without its award";
  platform::Messenger::Broadcast(MessageDefine::Show7DayWinCrownAniMessage, 3);
  EXPECT_TRUE(bar()->ui7Day->IsShowing());
}

TEST_F(HudTest, TheHandPlacesTheButtons) {
  struct Case {
    bool left;
    const char* name;
  };
  for (Case c : {Case{false, "right-handed"}, Case{true, "left-handed"}}) {
    SCOPED_TRACE(c.name);
    GameSetting::Instance()->leftHanded = c.left ? 1 : 0;
    // The setting is a plain number and moves nothing by itself; this call places the buttons by
    // it.
    ui().ChangeHandedLayout();
    Step();
    // The containers hold the button places of each side. Right-handed play puts Options and the
    // calendar left and Undo, Hint and Game right; left-handed play swaps the sides but keeps the
    // order within them.
    const auto& near = c.left ? bar()->rightContainer : bar()->leftContainer;
    const auto& far = c.left ? bar()->leftContainer : bar()->rightContainer;
    EXPECT_EQ(bar()->uiOptionBtn->object().localPosition, near[0]);
    EXPECT_EQ(bar()->uiRankBtn->object().localPosition, near[1]);
    EXPECT_EQ(bar()->uiGameBtn->object().localPosition, far[2]);
    EXPECT_EQ(bar()->uiHintBtn->object().localPosition, far[1]);
    EXPECT_EQ(bar()->uiUndoBtn->object().localPosition, far[0]);
    // x is counted from the middle, so above 0 is the right half: Undo is there for a right-handed
    // player and not for a left-handed one.
    EXPECT_EQ(bar()->uiUndoBtn->object().localPosition.x > 0, !c.left) << "Undo is not on the player's hand";
  }
}

TEST_F(HudTest, CollapseSlidesTheBarAwayAndExpandBringsItBack) {
  Object& slide = bar()->uiTween->object();
  Object& tab = bar()->uiTweenUpdownBtn->object();
  Object& arrow = bar()->uiUpDownAni->object();
  // The tween's end point, below zero, is where the collapsed bar comes to rest.
  const float drop = bar()->uiTween->to.y;
  ASSERT_LT(drop, 0);
  const engine::Vec3 tabUp = tab.localPosition;
  TapOn(bar()->uiUpDownBtn);
  EXPECT_TRUE(bar()->IsCollapse());
  float lastY = slide.localPosition.y, lastTurn = arrow.localRotation;
  // Looks every second frame, four times, so a bar or arrow that jumps to its end at once, or
  // stands still, fails on the way.
  for (int frame = 0; frame < 4; ++frame) {
    Step(2);
    EXPECT_LT(slide.localPosition.y, lastY) << "the bar is not headed down at frame " << frame;
    EXPECT_GT(arrow.localRotation, lastTurn) << "the arrow is not turning at frame " << frame;
    lastY = slide.localPosition.y;
    lastTurn = arrow.localRotation;
  }
  StepSeconds(0.3);
  EXPECT_EQ(slide.localPosition.y, drop);
  EXPECT_EQ(arrow.localRotation, 180);
  EXPECT_LT(tab.localPosition.y, tabUp.y) << "the tab did not follow the bar down";
  // The tab has to stay above the lower edge, since it is what brings the bar back.
  EXPECT_GT(tab.localPosition.y, 0) << "the tab left the screen";

  // The other display copy takes the collapse at once.
  ui().ChangeLandscapeLayout();
  Step();
  UIBottom* landscape = ui().bottom();
  ASSERT_NE(landscape, ui().uiBottom[Orientation::portrait]);
  EXPECT_TRUE(landscape->IsCollapse());
  // Already at its end place one frame after the switch: the other bar takes over the collapsed
  // state without sliding.
  EXPECT_EQ(landscape->uiTween->object().localPosition.y, landscape->uiTween->to.y);
  // Back to portrait, because slide, tab and arrow belong to the portrait bar and would otherwise
  // be checked while hidden.
  ui().ChangePortraitLayout();
  Step();

  TapOn(bar()->uiUpDownBtn);
  EXPECT_FALSE(bar()->IsCollapse());
  lastY = slide.localPosition.y;
  Step(2);
  EXPECT_GT(slide.localPosition.y, lastY) << "the bar is not headed up";
  StepSeconds(0.3);
  EXPECT_EQ(slide.localPosition.y, 0);
  // The exact starting place, so that collapsing and expanding again and again cannot make the tab
  // drift.
  EXPECT_EQ(tab.localPosition, tabUp);
  // A tap on the strip between the buttons collapses it too.
  TapObject(*bar()->uiBackGroundGo);
  EXPECT_TRUE(bar()->IsCollapse());
}

TEST_F(HudTest, TheBackKeyGoesToTheWinScreenThenTheMenuThenTheOpenScreen) {
  GiveScreens();
  // With the win screen up, the back key confirms it and nothing else.
  menu().Show(true);
  // Set by hand together with the win screen, to stand for a game just won without playing one.
  control->isWin = true;
  control->uiGameWin->Show(true);
  Step();
  backend.PressBack();
  // More than the 0.5 s a closing dialog waits, so each press is judged after its screen has had
  // time to go.
  StepSeconds(0.6);
  EXPECT_FALSE(control->uiGameWin->IsShowing());
  EXPECT_TRUE(menu().IsShowing()) << "the back key also closed the menu";
  EXPECT_EQ(backend.backgroundRequests(), 0);

  // Now both the menu and a screen are open, and one press may close only the menu.
  bar()->uiOption->Show(true, nullptr);
  backend.PressBack();
  StepSeconds(0.6);
  EXPECT_FALSE(menu().IsShowing());
  EXPECT_TRUE(bar()->uiOption->IsShowing()) << "the screen closed before the menu";
  backend.PressBack();
  StepSeconds(0.6);
  EXPECT_FALSE(bar()->uiOption->IsShowing());
  EXPECT_EQ(backend.backgroundRequests(), 0);
  backend.PressBack();
  Step();
  // With nothing left to close, the fourth press is handed on and asks the system to put the game
  // in the background.
  EXPECT_EQ(backend.backgroundRequests(), 1) << "the plain table keeps the back key";
}

TEST_F(HudTest, HintAndUndoGoToTheController) {
  control->StartNewGame();
  FinishDeal();
  // Drawing from the stock works on any fresh deal, so the test needs no particular cards for its
  // one move.
  TapStock();
  Settle();
  ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
  TapOn(bar()->uiUndoBtn);
  Settle();
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "Undo did not take the move back";
  // Fatal, because the check below dereferences it.
  ASSERT_NE(control->uiHint, nullptr);
  TapOn(bar()->uiHintBtn);
  EXPECT_TRUE(control->uiHint->IsShowing()) << "Hint showed no hint";
}

}  // namespace
