// The message boxes the controller offers: one answer per box, the button order, the wait.
#include <optional>

#include "DialogFixture.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// Opens the message boxes through the controller or directly, answers them by taps and checks what
// reaches the caller and when the box goes away. Record makes a callback that appends to the
// fixture's list of answers, so one comparison of the list shows a missing, a wrong or a repeated
// answer. A box stays shown for a short time after its answer, hence the waits between a tap and
// the check that the box is hidden.
class MessageBoxTest : public DialogFixture {
 protected:
  platform::Callback<bool> Record() {
    return [this](bool yes) { answers.push_back(yes); };
  }
  std::vector<bool> answers;
};

TEST_F(MessageBoxTest, TheOneButtonBoxShowsTheTextAndCloses) {
  control->ShowMessageBox("Thanks for your rating.");
  UIMessageBox& box = *control->uiMessageBox;
  Step();
  ASSERT_TRUE(box.IsShowing());
  EXPECT_EQ(box.uiText->text(), "Thanks for your rating.");
  TapOn(box.uiConfirm);
  StepSeconds(0.3);
  EXPECT_FALSE(box.IsShowing());
}

TEST_F(MessageBoxTest, EachAnswerReachesTheCallerOnceAndADoubleTapAnswersOnce) {
  struct Case {
    const char* name;
    bool tapYes;
  };
  for (Case c : {Case{"yes", true}, Case{"no", false}}) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and outlives a round, so the answer of the case before has
    // to go.
    answers.clear();
    control->ShowNYMessageBox("quit game", Record(), true);
    UIMessageBoxNY& box = *control->uiMessageBoxNY;
    Step();
    engine::Button* button = c.tapYes ? box.uiConfirm : box.uiCancel;
    TapOn(button);
    // The second tap comes while the box is still on its way out, and it must not add a second
    // answer.
    TapOn(button);
    StepSeconds(0.5);
    EXPECT_EQ(answers, std::vector<bool>{c.tapYes});
    EXPECT_FALSE(box.IsShowing());
  }
}

TEST_F(MessageBoxTest, TheTwoYesNoBoxesDifferInTheOrderOfTheirButtons) {
  auto x = [](const engine::Button* b) { return b->object().WorldPosition().x; };
  control->ShowNYMessageBox("a", nullptr, true);
  // The last argument chooses between two separate boxes, so both can be open at once and the
  // second text does not replace the first.
  control->ShowNYMessageBox("b", nullptr, false);
  Step();
  EXPECT_TRUE(control->uiMessageBoxNY->IsShowing());
  EXPECT_TRUE(control->uiMessageBoxYN->IsShowing());
  EXPECT_EQ(control->uiMessageBoxYN->uiText->text(), "b");
  EXPECT_LT(x(control->uiMessageBoxNY->uiCancel), x(control->uiMessageBoxNY->uiConfirm)) << "NY: no comes first";
  EXPECT_LT(x(control->uiMessageBoxYN->uiConfirm), x(control->uiMessageBoxYN->uiCancel)) << "YN: yes comes first";
}

TEST_F(MessageBoxTest, WithoutAnAnimationTheYesNoBoxStillWaitsBeforeItHides) {
  UIMessageBoxNY& box = *control->uiMessageBoxNY;
  engine::Animator* clips = box.animation;
  // The pointer kept in clips still reaches the animator after the box has lost it, which lets the
  // test see that nothing played.
  box.animation = nullptr;
  box.Show(true, "quit game", Record());
  Step();
  EXPECT_FALSE(clips->isPlaying()) << "a clip played on a box without an animation";
  box.OnConfirmBtn();
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The answer arrives at once, but the box hides only after 0.25 s: at 0.2 s it still shows, and
  // at 0.2 + 0.1 = 0.3 s it is gone.
  StepSeconds(0.2);
  EXPECT_TRUE(box.IsShowing()) << "hidden before 0.25 s";
  StepSeconds(0.1);
  EXPECT_FALSE(box.IsShowing());
}

TEST_F(MessageBoxTest, AnAnswerMayAskTheNextQuestionInTheSameBox) {
  UIMessageBoxNY& box = *control->uiMessageBoxNY;
  // The first answer opens the same box again from inside its callback. The hiding that belongs to
  // the first question must not close the second one.
  box.Show(true, "first", [&](bool) { box.Show(true, "second", Record()); });
  Step();
  TapOn(box.uiConfirm);
  StepSeconds(0.5);
  ASSERT_TRUE(box.IsShowing()) << "the box closed over the follow-up question";
  EXPECT_EQ(box.uiText->text(), "second");
  TapOn(box.uiCancel);
  // Only the second question uses Record, so the list holds the one false from Cancel.
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(MessageBoxTest, TwoOpenBoxesAreAnsweredTopFirstAndNeitherBlocksTheOther) {
  control->ShowNYMessageBox("quit game", Record(), true);
  control->ShowMessageBox("Thanks for your rating.");
  Step();
  // The same tap is sent again after the upper box has closed. Here it must do nothing, and there
  // it must answer.
  TapOn(control->uiMessageBoxNY->uiConfirm);  // under the one-button box
  EXPECT_TRUE(answers.empty()) << "a button under the top box was tapped";
  TapOn(control->uiMessageBox->uiConfirm);
  StepSeconds(0.3);
  EXPECT_FALSE(control->uiMessageBox->IsShowing());
  TapOn(control->uiMessageBoxNY->uiConfirm);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "the box left below could not be answered";
}

TEST_F(MessageBoxTest, AnOpenBoxTakesTheTapsMeantForTheTable) {
  // An ace alone on a pile would go up when tapped, so finding it still there shows that the tap
  // never reached the table.
  Deal({{MoveRule::anchorIndex, {{H, 1}}}});
  control->ShowMessageBox("Thanks for your rating.");
  Step();
  Tap(Card(H, 1));
  Settle();
  EXPECT_EQ(Names(MoveRule::anchorIndex), std::vector<std::string>{"H1"}) << "the ace went up under the box";
}

}  // namespace
