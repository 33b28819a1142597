// The base dialog's closing: once, after its clip, calling back once per opening.
#include "DialogFixture.h"
#include "dialogs/UIDialog.h"
#include "engine/core/Animator.h"

namespace {

// A bare dialog with a close clip of known length. shown counts openings and closed counts
// callbacks, so a test can tell a missed call from a doubled one.
class UIDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    engine::Object* object = engine::Object::Create("TestDialog");
    dialog = object->AddComponent<TestDialog>();
    engine::Clip close;
    // Shorter than the dialog's 0.5 s wait, so a dialog that hid as soon as the clip ended would
    // be caught at 0.45 s.
    close.length = 0.2f;
    animator = object->AddComponent<engine::Animator>();
    animator->AddClip("AM_BoxClose", close);
    dialog->ani = animator;
    // Hidden from the start, so that Open() is a real opening.
    object->SetActive(false);
    Step();
  }
  void Open() { dialog->Show(true, [this] { ++closed; }); }

  struct TestDialog : UIDialog {
    void OnShow() override { ++shown; }
    int shown = 0;
  };
  TestDialog* dialog = nullptr;
  engine::Animator* animator = nullptr;
  int closed = 0;
};

TEST_F(UIDialogTest, ClosesAfterItsClipAndWaitThenCallsBackOnce) {
  Open();
  EXPECT_TRUE(dialog->IsShowing());
  EXPECT_EQ(dialog->shown, 1);
  EXPECT_EQ(SoundsPlayed("main_menu_slide_in-wav"), 1);
  dialog->OnClose();
  EXPECT_TRUE(animator->isPlaying("AM_BoxClose"));
  EXPECT_EQ(SoundsPlayed("main_menu_slide_out-wav"), 1);
  StepSeconds(0.45);
  EXPECT_TRUE(dialog->IsShowing()) << "hidden before its 0.5 s wait";
  EXPECT_EQ(closed, 0);
  // 0.45 s and 0.1 s make 0.55 s, just past the wait.
  StepSeconds(0.1);
  EXPECT_FALSE(dialog->IsShowing());
  EXPECT_EQ(closed, 1);

  dialog->OnClose();
  StepSeconds(1);
  EXPECT_EQ(closed, 1) << "a closed dialog closed again called back";
  EXPECT_EQ(SoundsPlayed("main_menu_slide_out-wav"), 1);
}

TEST_F(UIDialogTest, ACloseWhileClosingIsIgnored) {
  Open();
  dialog->OnClose();
  StepSeconds(0.3);
  dialog->OnClose();  // a second tap on the close button
  dialog->OnEscapeKeyDown();
  // 0.3 s and 0.25 s make 0.55 s since the first close. Had the second one restarted the wait, the
  // dialog would stay up until 0.8 s.
  StepSeconds(0.25);
  EXPECT_FALSE(dialog->IsShowing()) << "the second close restarted the wait";
  StepSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(SoundsPlayed("main_menu_slide_out-wav"), 1);
}

TEST_F(UIDialogTest, EachOpeningsCallbackRunsOnce) {
  Open();
  dialog->OnClose();
  StepSeconds(1);
  ASSERT_EQ(closed, 1);
  // Shown again without a callback (as a layout switch does), then closed.
  dialog->UIBase::Show(true);
  dialog->OnClose();
  StepSeconds(1);
  EXPECT_FALSE(dialog->IsShowing());
  EXPECT_EQ(closed, 1) << "an old callback ran on a later close";
}

TEST_F(UIDialogTest, HiddenAtOnceWhileClosingItClosesNormallyNextTime) {
  Open();
  dialog->OnClose();
  // The base class's Show skips the dialog's own closing, so the close under way is cut off before
  // its wait is over.
  dialog->UIBase::Show(false);  // the layout switch hides it mid-close and shows it again
  dialog->UIBase::Show(true);
  dialog->OnClose();
  StepSeconds(0.6);
  EXPECT_FALSE(dialog->IsShowing()) << "a close cut short left the dialog unable to close";
}

TEST_F(UIDialogTest, WithoutAnAnimationItClosesAtOnceAndStillCallsBack) {
  dialog->ani = nullptr;
  Open();
  dialog->OnClose();
  // Checked with no frame in between: without an animator the dialog hides and calls back inside
  // OnClose itself.
  EXPECT_FALSE(dialog->IsShowing());
  EXPECT_EQ(closed, 1);
}

TEST_F(UIDialogTest, ReopenedWhileClosingStaysOpen) {
  Open();
  dialog->OnClose();
  StepSeconds(0.2);
  Open();
  // Well past the 0.3 s left of the first close, which must neither hide the reopened dialog nor
  // run a callback.
  StepSeconds(1);
  EXPECT_TRUE(dialog->IsShowing());
  EXPECT_EQ(closed, 0);
}

}  // namespace
