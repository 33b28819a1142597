// Dialogs by keyboard: Tab and the arrows walk the controls of the topmost dialog in reading
// order, Enter presses the focused one, and the mark is drawn over everything.
#include <algorithm>
#include <set>
#include <vector>

#include "OptionFixture.h"
#include "control/GameSetting.h"
#include "control/TableFocus.h"
#include "control/UIBottom.h"
#include "dialogs/UIGameTipBox.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "table/MoveHistory.h"

namespace {

namespace key = engine::keycode;

// Drives the dialogs and the table with key presses and checks which collider holds the keyboard
// focus, what Enter does to it and how the focus passes between a dialog and the table below.
// Press sends one key and steps the game; WalkTo repeats it until a wanted control is focused, so
// a test can name its target instead of counting presses. The focus is one object of the current
// UISystem, shared by the dialogs and the table, which is why the tests also watch the move count
// for keys that reach the cards.
class KeyboardDialogsTest : public OptionFixture {
 protected:
  // The step after the key lets its effect arrive before the caller looks at the focus. Whatever
  // takes time, such as a box closing, needs further steps from the caller.
  void Press(int code, bool shift = false) {
    backend.PressKey(code, false, shift);
    Step();
  }
  static engine::KeyboardFocus& focus() { return engine::UISystem::current()->focus(); }
  template <class Control>
  static engine::Collider* ColliderOf(const Control* control) {
    // The focus rests on colliders, so a control is compared through the collider on its own
    // object. The word template is needed because the type of object() depends on Control.
    return control->object().template GetComponent<engine::Collider>();
  }
  // Presses `code` until the focus rests on `target`, at most `limit` times.
  bool WalkTo(engine::Collider* target, int code = key::Tab, int limit = 40) {
    // The focus is checked before each press, so no key is sent when the target already has it,
    // and the check on return still counts a target reached by the last press allowed.
    for (int i = 0; i < limit && focus().focused() != target; ++i) Press(code);
    return focus().focused() == target;
  }
};

TEST_F(KeyboardDialogsTest, TheTwoButtonBoxAnswersWhatTheFocusedButtonSays) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> keys;  // code, shift
    bool answer;
  };
  // "No" stands left of "Yes" in this box, though it is built after it.
  const Case cases[] = {
      {"the first Tab takes the left button", {{key::Tab, false}}, false},
      {"a second Tab the right one", {{key::Tab, false}, {key::Tab, false}}, true},
      {"Shift+Tab starts from the last", {{key::Tab, true}}, true},
      {"the walk wraps round", {{key::Tab, false}, {key::Tab, false}, {key::Tab, false}}, false},
      {"the arrows walk as Tab does", {{key::Right, false}, {key::Right, false}, {key::Left, false}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> answers;
    // The last argument, true, picks the box that has "No" on the left. The callback refers to
    // this round's list, so each case starts without answers.
    control->ShowNYMessageBox("quit game", [&](bool yes) { answers.push_back(yes); }, true);
    Step();
    for (auto [code, shift] : c.keys) Press(code, shift);
    Press(key::Return);
    StepSeconds(0.5);
    // Comparing the whole list catches a wrong, a missing and a repeated answer alike. For the
    // arrows, Right takes No, Right again Yes and Left goes back to No, so the one answer is
    // false.
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_FALSE(control->uiMessageBoxNY->IsShowing());
  }
}

TEST_F(KeyboardDialogsTest, TheMarkIsDrawnOverTheDialogOnlyOnceTheKeyboardMovesIt) {
  control->ShowMessageBox("Thanks for your rating.");
  StepSeconds(0.3);
  // This count is the base for the check below: the mark adds two rings of four bands, 8 items,
  // once a key has moved the focus.
  const size_t plain = backend.lastDrawList().items.size();
  EXPECT_FALSE(focus().markShown());
  Press(key::Tab);
  EXPECT_EQ(focus().focused(), ColliderOf(control->uiMessageBox->uiConfirm));
  const auto& items = backend.lastDrawList().items;
  ASSERT_EQ(items.size(), plain + 8) << "two rings of four bands";
  EXPECT_EQ(items.back().color, engine::Color::FromRgb(0xffc21a));
  Press(key::Return);
  StepSeconds(0.5);
  EXPECT_FALSE(control->uiMessageBox->IsShowing());
  EXPECT_FALSE(focus().markShown()) << "the mark stayed behind on a closed box";
}

TEST_F(KeyboardDialogsTest, TheGameMenuWalksEveryButtonButNotItsBackdropAndEnterPresses) {
  control->StartNewGame();
  FinishDeal();
  TapStock();
  Settle();
  // The one move on record serves twice: it shows later that the arrows played nothing, and that
  // Restart brought the count back to 0.
  ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
  backend.PressKey('g');
  StepSeconds(0.3);
  UIGameTipBox& menu = *control->uiGameTipBox;
  ASSERT_TRUE(menu.IsShowing());
  const std::set<engine::Collider*> buttons{ColliderOf(menu.uiNewGameBtn), ColliderOf(menu.uiRestartBtn),
                                            ColliderOf(menu.uiStatsBtn),   ColliderOf(menu.uiScoreBtn),
                                            ColliderOf(menu.uiCancelBtn),  ColliderOf(menu.uiDaily7Btn),
                                            ColliderOf(menu.uiDealNumberBtn), ColliderOf(menu.uiReviewBtn)};
  std::set<engine::Collider*> visited;
  // Twelve presses are more than the eight buttons, so the walk wraps round. A ninth stop, such as
  // the backdrop, would also turn up in the set and break the comparison.
  for (int i = 0; i < 12; ++i) {
    Press(key::Down);
    visited.insert(focus().focused());
  }
  EXPECT_EQ(visited, buttons);
  // The arrows went to the menu, not to the table under it.
  EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
  ASSERT_TRUE(WalkTo(ColliderOf(menu.uiRestartBtn), key::Down));
  Press(key::Return);
  StepSeconds(1);
  EXPECT_FALSE(menu.IsShowing());
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "Restart did not replay the deal";
}

TEST_F(KeyboardDialogsTest, TheOptionsScreenSwitchesByEnterAndScrollsToTheFocusedRow) {
  UIOption& option = Open();
  // Copied before the key press, since the setting itself changes. It is 0 or 1, so 1 - sound is
  // the other state.
  const int sound = GameSetting::Instance()->sound;
  ASSERT_TRUE(WalkTo(ColliderOf(option.uiSound)));
  Press(key::Return);
  EXPECT_EQ(GameSetting::Instance()->sound, 1 - sound);
  EXPECT_EQ(option.uiSound->value(), sound == 0);
  // The list reaches below its window; walking to the last switch scrolls the whole switch into
  // view, and walking on to the last row scrolls to the list's end.
  ASSERT_GT(option.uiScrollview->AfterEnd(), 0);
  engine::Collider* lastSwitch = ColliderOf(option.uiWinnable);
  ASSERT_TRUE(WalkTo(lastSwitch));
  const engine::ScrollView& view = *option.uiScrollview;
  const float viewBottom = view.object().WorldPosition().y + view.viewRect().y;
  // The collider's centre is relative to its object, and half its height below that is the lower
  // edge. World y grows upwards, so an edge inside the window is not less than viewBottom.
  const float switchBottom = lastSwitch->object().WorldPosition().y + lastSwitch->center.y - lastSwitch->size.y / 2;
  EXPECT_GE(switchBottom, viewBottom);
  // The switch's parent is its row and the row's parent is the list, whose last child is the last
  // row. That row carries a collider itself, so it can take the focus.
  engine::Collider* lastRow = option.uiWinnable->object().parent()->parent()->children().back()->GetComponent<engine::Collider>();
  ASSERT_NE(lastRow, nullptr);
  ASSERT_TRUE(WalkTo(lastRow));
  EXPECT_LT(view.AfterEnd(), option.uiScrollview->viewRect().h / 4) << "the list stopped short of its end";
}

TEST_F(KeyboardDialogsTest, TheTableFocusComesBackWhereItWasWhenTheDialogCloses) {
  control->StartNewGame();
  FinishDeal();
  Press(key::Down);
  engine::Collider* onTable = focus().focused();
  ASSERT_NE(onTable, nullptr);
  control->ShowMessageBox("Thanks for your rating.");
  StepSeconds(0.3);
  // Opening the box clears the focus, so a Tab is needed before Enter has a button to press.
  EXPECT_EQ(focus().focused(), nullptr) << "the table's focus was left under the box";
  Press(key::Tab);
  Press(key::Return);
  StepSeconds(0.5);
  ASSERT_FALSE(control->uiMessageBox->IsShowing());
  Press(key::Down);
  // The first arrow after the box closes brings back the control that had the focus, without
  // moving on from it.
  EXPECT_EQ(focus().focused(), onTable);
}

}  // namespace

namespace {

TEST_F(KeyboardDialogsTest, OnTheTableTabReachesTheBarsAndEnterPressesWhatItReached) {
  control->StartNewGame();
  FinishDeal();
  UIBottom& bar = *UIControl::uiControl->bottom();
  ASSERT_TRUE(WalkTo(ColliderOf(bar.uiOptionBtn)));
  // The arrows stay the table's: they take the focus back to the cards.
  Press(key::Down);
  EXPECT_NE(focus().focused(), ColliderOf(bar.uiOptionBtn));
  ASSERT_TRUE(WalkTo(ColliderOf(bar.uiOptionBtn)));
  Press(key::Return);
  StepSeconds(0.5);
  UIOption* option = Option(UIControl::uiControl->currentOrientation);
  ASSERT_NE(option, nullptr);
  EXPECT_TRUE(option->IsShowing());
  // No move was made since the deal, so a count above 0 would mean that a key meant for the bar
  // had reached the cards.
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "Enter also played a card";
}

}  // namespace
