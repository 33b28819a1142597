// The options screen: each row stored and applied, the previews, the nested choosers and the
// back key, feedback, invite and quit.
#include <algorithm>

#include "OptionFixture.h"
#include "control/GameSetting.h"
#include "control/Orientation.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/data/Localization.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "platform/AppInfo.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveRule.h"

namespace {

class OptionScreenTest : public OptionFixture {};

TEST_F(OptionScreenTest, OpeningShowsTheStoredSettingsAndWritesNothing) {
  GameSetting& setting = *GameSetting::Instance();
  setting.sound = 0;
  setting.cardMode = 3;
  setting.hint = 1;
  setting.leftHanded = 1;
  setting.SetOrientation(Orientation::landscape);
  setting.Save();
  // Counted after the test's own Save, so that any further write must come from opening the
  // screen.
  const size_t writes = store().writeCount();
  UIOption& option = Open();
  EXPECT_FALSE(option.uiSound->value());
  EXPECT_TRUE(option.uiDraw3->value());
  EXPECT_TRUE(option.uiHint->value());
  EXPECT_TRUE(option.uiLeftHand->value());
  EXPECT_FALSE(option.uiOrientation[Orientation::portrait]->value());
  EXPECT_TRUE(option.uiOrientation[Orientation::landscape]->value());
  EXPECT_EQ(store().writeCount(), writes) << "showing the settings stored them again";
}

TEST_F(OptionScreenTest, EachSwitchStoresItsSettingWhenTapped) {
  struct Case {
    const char* key;
    // A pointer to a member names the switch without needing a screen, so the table can be written
    // before the screen is open.
    engine::Toggle* UIOption::*toggle;
    int on, off;
  };
  // The card mode stores 3 and 1 where the other switches store 1 and 0. Starting from off, the
  // first tap stores 3 and the second stores 1.
  for (Case c : {Case{"sound", &UIOption::uiSound, 1, 0}, Case{"cardMode", &UIOption::uiDraw3, 3, 1},
                 Case{"hint", &UIOption::uiHint, 1, 0}, Case{"winnableSignal", &UIOption::uiWinnable, 1, 0},
                 Case{"leftHanded", &UIOption::uiLeftHand, 1, 0}}) {
    SCOPED_TRACE(c.key);
    UIOption& option = Open();
    engine::Toggle* toggle = option.*c.toggle;
    // The lower rows start outside the list's window, where a tap would miss them.
    Reveal(option, toggle->object());
    const bool wasOn = toggle->value();
    TapOn(toggle);
    // The default of -1 keeps a key that was never written apart from a stored 0. Two taps check
    // both directions, whatever state the switch started in.
    EXPECT_EQ(store().GetInt(c.key, -1), wasOn ? c.off : c.on);
    TapOn(toggle);
    EXPECT_EQ(store().GetInt(c.key, -1), wasOn ? c.on : c.off);
    option.OnClose();
    StepSeconds(0.6);
  }
}

TEST_F(OptionScreenTest, TheStillWinnableRowFollowsTheOtherSwitchesAboveTheActions) {
  UIOption& option = Open();
  const engine::Object* row = option.uiWinnable->object().parent();
  const engine::Object* speech = option.uiSpeech->object().parent();
  const std::vector<engine::Object*>& rows = row->parent()->children();
  const auto at = std::find(rows.begin(), rows.end(), row);
  // The row needs a neighbour on each side, because at - 1 and at + 1 are read below.
  ASSERT_TRUE(at != rows.begin() && at + 1 != rows.end());
  EXPECT_EQ(*(at - 1), speech);
  EXPECT_EQ(row->GetComponentsInChildren<engine::Label>().front()->text(), "Still winnable?");
  EXPECT_EQ((*(at + 1))->GetComponentsInChildren<engine::Label>().front()->text(), "Feedback");
  // The order among the children is already checked; this compares the places on the screen, where
  // a smaller y lies further down.
  EXPECT_LT(row->WorldPosition().y, speech->WorldPosition().y) << "the row lies above Speech";
  EXPECT_GT(row->WorldPosition().y, (*(at + 1))->WorldPosition().y) << "the row lies below Feedback";
}

TEST_F(OptionScreenTest, ASwitchTurnedToTheValueAlreadyStoredWritesNothing) {
  UIOption& option = Open();
  ASSERT_TRUE(option.uiSound->value());
  // The switch still shows on while the setting is already 0. The tap turns the switch to off,
  // which equals the setting, so there is nothing to store.
  GameSetting::Instance()->sound = 0;  // changed elsewhere while the screen is open
  const size_t writes = store().writeCount();
  TapOn(option.uiSound);
  EXPECT_FALSE(option.uiSound->value());
  EXPECT_EQ(store().writeCount(), writes);
}

TEST_F(OptionScreenTest, DrawThreeTurnsThreeCardsFromTheNextTapOfTheGameInProgress) {
  control->StartNewGame();
  FinishDeal();
  UIOption& option = Open();
  // The tap flips the switch, so the test relies on draw three being off at the start. The game is
  // already dealt and no new one is started, yet the next tap on the stock has to turn three
  // cards.
  TapOn(option.uiDraw3);
  option.OnClose();
  StepSeconds(0.6);
  TapStock();
  Settle();
  EXPECT_EQ(control->cardDraw->Count(), 3);
}

TEST_F(OptionScreenTest, LeftHandMovesTheStockToTheOtherSideAtOnce) {
  control->StartNewGame();
  FinishDeal();
  const float rightX = Pile(MoveRule::deckIndex).GetPosition().x;
  // The stock starts right of the centre, x above 0. Changing hands must bring it below 0 after
  // one step, without a new deal.
  ASSERT_GT(rightX, 0);
  UIOption& option = Open();
  TapOn(option.uiLeftHand);
  Step();
  EXPECT_LT(Pile(MoveRule::deckIndex).GetPosition().x, 0) << "the table kept its right-handed layout";
}

TEST_F(OptionScreenTest, OrientationTabsStoreTheChoiceAndTurnTheDisplayWithTheScreenOpen) {
  UIOption& portrait = Open();
  TapOn(portrait.uiOrientation[Orientation::landscape]);
  StepSeconds(0.3);
  EXPECT_EQ(store().GetInt("orientation", -1), Orientation::landscape);
  EXPECT_EQ(UIControl::uiControl->currentOrientation, Orientation::landscape);
  // The list must not be empty before its last entry is read. That entry is false for a landscape
  // window.
  ASSERT_FALSE(backend.windowShapeRequests().empty());
  EXPECT_FALSE(backend.windowShapeRequests().back()) << "the window was not turned to landscape";
  UIOption& landscape = *Option(1);
  EXPECT_FALSE(portrait.IsShowing());
  ASSERT_TRUE(landscape.IsShowing()) << "the open screen did not pass to the landscape display";
  EXPECT_TRUE(landscape.uiOrientation[Orientation::landscape]->value());

  TapOn(landscape.uiOrientation[Orientation::auto_]);
  StepSeconds(0.3);
  // The automatic choice is stored as itself and not as the orientation it leads to. The display
  // stays in landscape, because a device lying level gives no direction to follow.
  EXPECT_EQ(store().GetInt("orientation", -1), Orientation::auto_);
  EXPECT_EQ(UIControl::uiControl->currentOrientation, Orientation::landscape) << "automatic turned a level device";
}

TEST_F(OptionScreenTest, AutomaticFollowsTheWayTheDeviceIsHeldAtOnce) {
  UIOption& portrait = Open();
  TapOn(portrait.uiOrientation[Orientation::landscape]);
  SetScreen({720, 1280});  // held upright again: a fixed landscape stays
  ASSERT_EQ(UIControl::uiControl->currentOrientation, Orientation::landscape);
  UIOption& landscape = *Option(1);
  ASSERT_TRUE(landscape.IsShowing());
  // The choice is made by a direct call on the landscape copy. The screen is already upright, so
  // one step must be enough to turn the display and pass the open screen to the portrait copy.
  landscape.OnOrientationChange(Orientation::auto_);
  Step();
  EXPECT_EQ(UIControl::uiControl->currentOrientation, Orientation::portrait) << "automatic waited for the next turn";
  EXPECT_TRUE(portrait.IsShowing());
}

TEST_F(OptionScreenTest, PreviewsShowTheChosenCardBackFaceAndBackdrop) {
  GameSetting& setting = *GameSetting::Instance();
  struct Case {
    int style;
    const char* sprite;
  };
  // Styles count from 0 and sprite names from 01, so style 9 shows "Card-Style-10". Opening the
  // screen again is what brings the preview up to date.
  for (Case c : {Case{0, "Card-Style-01"}, Case{1, "Card-Style-02"}, Case{9, "Card-Style-10"}}) {
    setting.SetCardFront(c.style);
    UIOption& option = Open();
    EXPECT_EQ(option.uiCardFrontSprite->spriteName(), c.sprite);
  }
  setting.SetCardback("Card-Back-BG-07");
  setting.SetBackdrop("BG03");
  UIOption& option = Open();
  EXPECT_EQ(option.uiCardBackSprite->spriteName(), "Card-Back-BG-07");
  ASSERT_NE(option.uiBackdropTexture->texture(), nullptr);
  // The preview uses the small picture of the backdrop: "BG03" becomes "BG03-thumb".
  EXPECT_EQ(option.uiBackdropTexture->texture()->name(), "BG03-thumb");
}

TEST_F(OptionScreenTest, APhotoBackdropPreviewsFromItsFileAndAnUnreadableOneLeavesThePreviewAsItWas) {
  UIOption& option = Open();
  const auto before = option.uiBackdropTexture->texture();
  {
    engine::LogCapture log;
    GameSetting::Instance()->SetBackdrop("/nowhere/photo.jpg");
    option.SetBackdrop();
    // A photo does not load at once. Waiting for the log entry makes sure that the attempt has
    // ended; otherwise the preview could look unchanged only because loading was still under way.
    StepUntil([&] { return log.Contains("/nowhere/photo.jpg"); });
  }
  EXPECT_EQ(option.uiBackdropTexture->texture(), before);

  const std::string photo = (Assets() / "atlas" / "cards" / "Card-Hint-Frame.png").string();
  GameSetting::Instance()->SetBackdrop(photo);
  option.SetBackdrop();
  // Waits for the texture to change, as loading takes some steps. The file path then tells that it
  // is this photo and not another picture.
  StepUntil([&] { return option.uiBackdropTexture->texture() != before; });
  ASSERT_NE(option.uiBackdropTexture->texture(), nullptr);
  EXPECT_EQ(option.uiBackdropTexture->texture()->file(), photo);
}

TEST_F(OptionScreenTest, ALongListShowsAMoreBelowSignUntilScrolledToItsEnd) {
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation ? "landscape" : "portrait");
    UIOption& option = *Option(orientation);
    // Shown directly and not through Open, which would take only the copy for the current
    // orientation, while both are tested here.
    option.Show(true, nullptr);
    Step(3);
    engine::ScrollView& view = *option.uiScrollview;
    engine::Object* sign = view.object().parent()->FindChild("MoreBelow");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->activeSelf()) << "rows lie below the window";
    // Plays one whole drag on the list. Positive pixels move towards the end: 120 stops part way,
    // while 4000 goes past any end, and the 120 steps after it let the list come to rest.
    auto scroll = [&](float pixels) {
      view.OnPointerDragStart();
      view.OnPointerDrag({0, pixels});
      view.OnPointerDragEnd();
    };
    scroll(120);
    Step();
    EXPECT_TRUE(sign->activeSelf()) << "part way down, more is still below";
    scroll(4000);
    Step(120);
    EXPECT_FALSE(sign->activeSelf()) << "scrolled to the end";
    scroll(-4000);
    Step(120);
    EXPECT_TRUE(sign->activeSelf()) << "back at the top";
    // The qualified name calls the Show of UIBase itself, past any override, to put this copy away
    // before the next one is tested.
    option.UIBase::Show(false);
  }
}

TEST_F(OptionScreenTest, AChooserNotInTheSceneHasNoRowAndOneThatIsOpensFromItsRow) {
  UIOption& option = *Option(0);
  UIDialog* const backdrop = option.uiBackdrop;
  UIDialog* const cardFront = option.uiCardFront;
  // Cleared before Open, since opening the screen decides which rows appear. The scene's own
  // choosers are put back at the end.
  option.uiBackdrop = option.uiCardFront = nullptr;  // as a scene without those choosers
  StandInChooser cardBack("CardBackChooser");
  option.uiCardBack = cardBack.dialog;
  Open();
  EXPECT_FALSE(option.uiBackdropBtn->activeSelf());
  EXPECT_FALSE(option.uiCardFrontBtn->activeSelf());
  ASSERT_TRUE(option.uiCardBackBtn->activeSelf());

  TapObject(*option.uiCardBackBtn);
  ASSERT_TRUE(cardBack.dialog->IsShowing());
  // The card back changes while the chooser is open, as a choice in it would do. Closing the
  // chooser must make the screen read the setting again.
  GameSetting::Instance()->SetCardback("Card-Back-BG-05");
  cardBack.dialog->OnClose();
  Step();
  EXPECT_EQ(option.uiCardBackSprite->spriteName(), "Card-Back-BG-05") << "closing the chooser kept the old preview";
  option.uiBackdrop = backdrop;
  option.uiCardFront = cardFront;
}

TEST_F(OptionScreenTest, TheBackKeyClosesTheInnermostOpenDialogFirst) {
  UIOption& option = *Option(0);
  StandInChooser backdrop("BackdropChooser"), cardBack("CardBackChooser");
  option.uiBackdrop = backdrop.dialog;
  option.uiCardBack = cardBack.dialog;
  Open();
  struct Case {
    const char* name;
    UIDialog* nested;
  };
  // Each round opens one chooser over the options screen, and one press of the back key must close
  // that chooser alone.
  for (Case c : {Case{"card back chooser", cardBack.dialog}, Case{"language chooser", option.uiLanguage}}) {
    SCOPED_TRACE(c.name);
    c.nested->Show(true, nullptr);
    Step();
    backend.PressBack();
    StepSeconds(0.6);
    EXPECT_FALSE(c.nested->IsShowing());
    EXPECT_TRUE(option.IsShowing()) << "the back key closed the options screen under an open chooser";
  }
  backend.PressBack();
  StepSeconds(0.6);
  EXPECT_FALSE(option.IsShowing());
  // Three presses were made, two for the choosers and one for the options screen. Each was used up
  // by a dialog, so none may send the game to the background.
  EXPECT_EQ(backend.backgroundRequests(), 0) << "the back key also left the game";
  option.uiBackdrop = option.uiCardBack = nullptr;
}

TEST_F(OptionScreenTest, TheFeedbackMailNamesVersionDeviceAndSystemWithSpacesAsPercent20) {
  // The subject is escaped character by character: a space becomes %20, the brackets %28 and %29,
  // and the comma %2C. In a mail link a plus stands for itself, so it cannot serve as a space, and
  // a plus in the text becomes %2B.
  EXPECT_EQ(UIOption::FeedbackLink("1.2", "X", "Y"), std::string("mailto:") + TOLVAREN_FEEDBACK_ADDRESS +
                                                         "?subject=Solitaire%20feedback%20%281.2%2C%20X%2C%20Y%29&body=");
  EXPECT_EQ(UIOption::MyEscapeURL("a b+c"), "a%20b%2Bc") << "a plus of the text is not a space";

  Open().OnContactUsBtn();
  ASSERT_EQ(backend.openedUrls().size(), 1u);
  // Only the beginning is compared, up to the comma after the version, because the device and
  // system that follow depend on the machine.
  EXPECT_TRUE(backend.openedUrls()[0].starts_with(std::string("mailto:") + TOLVAREN_FEEDBACK_ADDRESS +
                                                  "?subject=Solitaire%20feedback%20%28" +
                                                  platform::AppInfo::Get().version + "%2C%20"));
}

TEST_F(OptionScreenTest, QuitAsksFirst) {
  Open().OnQuitBtn();
  Step();
  EXPECT_TRUE(control->uiMessageBoxNY->IsShowing());
  // Pressing quit only opens the question. The game keeps running as long as nobody has answered
  // it.
  EXPECT_FALSE(engine::Application::isQuitting());
}

}  // namespace
