/*
 * Checks the choosers for backdrops, card backs and card faces, together with the locks a rewarded
 * video opens. A scripted ad service is installed before the game starts, and each test builds a
 * chooser, taps items and answers questions as a player would. The tests separate two moments: a
 * tap stores the choice in the settings at once, while the table or the cards change at Done.
 * Unlocks go into the catalogue data and the save, so they outlast the chooser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../ads/AdsFixture.h"
#include "../table/TableFixture.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIRoot.h"
#include "platform/MobileAds.h"
#include "themes/DataBackdrop.h"
#include "themes/DataCardback.h"
#include "themes/ThemeScene.h"
#include "themes/UIBackdrop.h"
#include "themes/UIBackdropItem.h"
#include "themes/UICardBack.h"
#include "themes/UICardBackItem.h"
#include "themes/UICardFront.h"

namespace {

// The shared rewarded video as a test scripts it: loaded or not, and what happens when shown.
class ScriptedVideo : public platform::RewardedVideo {
 public:
  enum class Outcome { Rewarded, ClosedEarly };
  bool loaded = true;
  Outcome outcome = Outcome::Rewarded;
  int shown = 0;

  void LoadAd(const platform::AdRequest&, const std::string&) override {}
  bool IsLoaded() const override { return loaded; }
  // Runs the whole video inside the call. The reward arrives before the closing, as the case of a
  // closed video without reward depends on that order to be told apart.
  void Show() override {
    ++shown;
    if (onAdOpening) onAdOpening();
    if (outcome == Outcome::Rewarded && onAdRewarded) onAdRewarded();
    if (onAdClosed) onAdClosed();
  }
};

class ScriptedAds : public platform::MobileAds {
 public:
  ScriptedVideo video;
  // Banners and interstitials come back as null pointers; these tests script the rewarded video
  // alone.
  std::unique_ptr<platform::BannerView> CreateBanner(const std::string&, platform::AdPosition) override { return {}; }
  std::unique_ptr<platform::InterstitialAd> CreateInterstitial(const std::string&) override { return {}; }
  platform::RewardedVideo& SharedRewardedVideo() override { return video; }
};

class ThemeChooserTest : public TableFixture {
 protected:
  // Ads on with the first network alone, so the shared video below is the one the facade plays.
  void SetUp() override {
    // Settings and ads are installed before the game starts, so that its start already finds them.
    settings.values = AdsFixture::AdsOn();
    settings.values["ad_provider"] = "admob=1";
    platform::RemoteSettings::Install(&settings);
    platform::MobileAds::Install(&ads);
    TableFixture::SetUp();
    Step(10);
  }
  void TearDown() override {
    // The game stops first, while the installed objects still exist. Both are members of this
    // fixture, so the global pointers to them must be cleared before it is destroyed.
    Stop();
    platform::MobileAds::Install(nullptr);
    platform::RemoteSettings::Install(nullptr);
  }

  engine::Object* Root() { return &engine::UIRoot::Find()->object(); }
  void Open(UIDialog* dialog) {
    dialog->Show(true, nullptr);
    Step(30);
  }
  // Answers the open yes/no question by tapping its button, then gives it a second to close and,
  // after a yes, to play the scripted video. If no question is open, the helper fails and returns
  // without a tap.
  void Answer(bool yes) {
    UIMessageBoxNY* box = control->uiMessageBoxNY;
    ASSERT_TRUE(box->IsShowing()) << "no question asked";
    TapCentreOf((yes ? box->uiConfirm : box->uiCancel)->object());
    Step(60);
  }
  // Returns null for a name the chooser does not list; the tests pass names that exist and use the
  // result directly.
  template <class Item>
  static Item* Named(const std::vector<Item*>& items, const std::string& name) {
    for (Item* item : items)
      if (item->textureName == name) return item;
    return nullptr;
  }
  // Counts writes to the store, so a test can prove that a tap saved nothing even when the value
  // would have been the same.
  uint64_t Writes() { return engine::PrefsStore::Current().writeCount(); }
  std::string Backdrop() const { return control->uiBackgroud->texture() ? control->uiBackgroud->texture()->name() : ""; }

  scripted::Settings settings;
  ScriptedAds ads;
};

TEST_F(ThemeChooserTest, BackdropsAreListedLockedAndSelectedAndDoneShowsTheChoice) {
  UIBackdrop* chooser = BuildBackdropChooser(Root(), 0);
  Open(chooser);
  ASSERT_EQ(chooser->itemList.size(), 16u);
  EXPECT_EQ(chooser->itemList[0]->textureName, "BG01");
  EXPECT_EQ(chooser->itemList[15]->textureName, "BG16");
  EXPECT_EQ(chooser->itemList[0]->uiTexture->texture()->name(), "BG01-thumb") << "the grid shows the small pictures";
  UIBackdropItem* locked = Named(chooser->itemList, "BG05");
  // BG05 needs a video and BG07 is free, so the icon is checked both shown and hidden.
  EXPECT_EQ(locked->lockType, LOCK_TYPE::video_lock);
  EXPECT_TRUE(locked->uiInviteLockIconGo->activeSelf());
  EXPECT_FALSE(Named(chooser->itemList, "BG07")->uiInviteLockIconGo->activeSelf());
  EXPECT_EQ(chooser->currentSelected, chooser->itemList[0]);
  EXPECT_TRUE(chooser->uiSelect->activeSelf());

  UIBackdropItem* third = Named(chooser->itemList, "BG03");
  TapCentreOf(third->object());
  EXPECT_EQ(GameSetting::Instance()->backdrop(), "BG03") << "stored at the tap";
  EXPECT_EQ(chooser->currentSelected, third);
  EXPECT_EQ(chooser->uiSelect->localPosition, third->object().localPosition);
  EXPECT_EQ(Backdrop(), "BG01") << "the table shows it only after Done";

  // Taken after the first tap has stored BG03, so any rise comes from the second tap alone.
  const uint64_t writes = Writes();
  TapCentreOf(third->object());
  EXPECT_EQ(Writes(), writes) << "tapping the chosen backdrop again stores nothing";

  TapCentreOf(chooser->uiDoneBtn->object());
  Step(60);
  EXPECT_EQ(Backdrop(), "BG03");
  EXPECT_FALSE(chooser->IsShowing());
}

TEST_F(ThemeChooserTest, ALockedBackdropOpensOnlyForAWatchedVideo) {
  struct Case {
    const char* name;
    bool yes;
    bool loaded;
    ScriptedVideo::Outcome outcome;
    bool unlocks;
  };
  // The cases share one chooser and one save, so the order matters: the first three must leave
  // BG05 locked and BG01 stored, and the last unlocks it for good. In the declined case a video
  // stands ready, which leaves the answer as the one thing that prevents the unlock.
  const Case cases[] = {
      {"declined", false, true, ScriptedVideo::Outcome::Rewarded, false},
      {"no video ready", true, false, ScriptedVideo::Outcome::Rewarded, false},
      {"closed before its reward", true, true, ScriptedVideo::Outcome::ClosedEarly, false},
      {"watched", true, true, ScriptedVideo::Outcome::Rewarded, true},
  };
  UIBackdrop* chooser = BuildBackdropChooser(Root(), 0);
  Open(chooser);
  UIBackdropItem* locked = Named(chooser->itemList, "BG05");
  for (const Case& c : cases) {
    ads.video.loaded = c.loaded;
    ads.video.outcome = c.outcome;
    TapCentreOf(locked->object());
    Answer(c.yes);
    if (!c.loaded) {
      EXPECT_TRUE(control->uiMessageBox->IsShowing()) << c.name << ": the player is told";
      // The notice is closed with its button so that it does not cover the grid when the next case
      // taps.
      TapCentreOf(control->uiMessageBox->uiConfirm->object());
      Step(30);
    }
    // Five places must agree: the item, its icon, the catalogue, the stored setting and the
    // selection.
    EXPECT_EQ(locked->Locked(), !c.unlocks) << c.name;
    EXPECT_EQ(locked->uiInviteLockIconGo->activeSelf(), !c.unlocks) << c.name;
    EXPECT_EQ(DataBackdrop::Instance()->IsUnlocked("BG05"), c.unlocks) << c.name;
    EXPECT_EQ(GameSetting::Instance()->backdrop(), c.unlocks ? "BG05" : "BG01") << c.name;
    EXPECT_EQ(chooser->currentSelected == locked, c.unlocks) << c.name;
  }
  // Looks into the saved text itself, since the catalogue object in memory would report the unlock
  // even if it had not been saved.
  EXPECT_NE(GameSaveData::Instance()->Load("backDropSave").find(R"("BG05":true)"), std::string::npos)
      << "the unlock is stored for good";
}

TEST_F(ThemeChooserTest, CardBacksAreNamedInCatalogueOrderAndDoneDressesEveryCard) {
  UICardBack* chooser = BuildCardBackChooser(Root(), 1);
  Step();
  ASSERT_EQ(chooser->itemList.size(), 35u) << "the atlas holds 01-36 without 12";
  // Backs 01 to 11 take indices 0 to 10, and with 12 absent index 11 is number 13. Objects are
  // named by index, not by the number in the picture, so the last one, 36, is "34".
  EXPECT_EQ(chooser->itemList[11]->textureName, "Card-Back-BG-13");
  EXPECT_EQ(chooser->itemList[11]->object().name(), "11");
  EXPECT_EQ(chooser->itemList[34]->object().name(), "34");
  Open(chooser);
  UICardBackItem* locked = Named(chooser->itemList, "Card-Back-BG-14");
  EXPECT_TRUE(locked->uiLockIconGo->activeSelf());
  EXPECT_EQ(locked->uiLockIcon->spriteName(), "Card-Lock");
  EXPECT_EQ(chooser->currentSelected, chooser->itemList[0]);

  TapCentreOf(locked->object());
  // The scripted video is loaded and rewarding unless a test says otherwise, so a yes unlocks the
  // back and selects it.
  Answer(true);
  EXPECT_EQ(GameSetting::Instance()->cardback(), "Card-Back-BG-14");
  EXPECT_FALSE(locked->uiLockIconGo->activeSelf());
  EXPECT_TRUE(DataCardback::Instance()->IsUnlocked("Card-Back-BG-14"));

  TapCentreOf(chooser->uiDoneBtn->object());
  Step(60);
  for (CardBase* card : control->deck) EXPECT_EQ(card->cardBack()->spriteName(), "Card-Back-BG-14");
}

TEST_F(ThemeChooserTest, AStoredCardBackOutsideTheCatalogueLeavesNoSelection) {
  // Stored before the chooser is built. Number 12 is the gap in the catalogue, so no item matches
  // and the frame must be hidden instead of resting on some other back.
  GameSetting::Instance()->SetCardback("Card-Back-BG-12");
  UICardBack* chooser = BuildCardBackChooser(Root(), 0);
  Open(chooser);
  EXPECT_EQ(chooser->currentSelected, nullptr);
  EXPECT_FALSE(chooser->uiSelect->activeSelf());
}

TEST_F(ThemeChooserTest, TheFaceChooserStoresAChangeOnlyAndDoneRestylesTheCards) {
  UICardFront* chooser = BuildCardFrontChooser(Root(), 0);
  Open(chooser);
  // A fresh game uses style 0, so the frame starts on the first sample.
  EXPECT_EQ(chooser->uiSelect->localPosition, chooser->uiCardFrontList[0]->localPosition);
  const uint64_t writes = Writes();
  TapCentreOf(*chooser->uiCardFrontList[0]);
  EXPECT_EQ(Writes(), writes) << "the chosen sample tapped again stores nothing";
  TapCentreOf(*chooser->uiCardFrontList[1]);
  EXPECT_EQ(GameSetting::Instance()->style(), 1);
  EXPECT_EQ(chooser->uiSelect->localPosition, chooser->uiCardFrontList[1]->localPosition);
  // The setting already says 1 while the cards still wear 0; Done carries the new style over to
  // the whole deck.
  EXPECT_EQ(control->deck[0]->style, 0) << "the cards change only at Done";
  TapCentreOf(chooser->uiDoneBtn->object());
  Step(60);
  for (CardBase* card : control->deck) EXPECT_EQ(card->style, 1);
}

TEST_F(ThemeChooserTest, ABackdropByPathLoadsTheFileAndAnUnreadableOneChangesNothing) {
  const std::filesystem::path picture = Assets() / "atlas" / "cards" / "Card-Hint-Frame.png";
  GameSetting::Instance()->SetBackdrop((Assets() / "no-such-picture.png").string());
  {
    engine::LogCapture log;
    control->ChangeBackdrop();
    // A failed load changes nothing on the table, so the log line naming the file is the sign that
    // it has been tried. Checking BG01 earlier would pass without proving anything.
    StepUntil([&] { return log.Contains("no-such-picture"); });
  }
  EXPECT_EQ(Backdrop(), "BG01");
  GameSetting::Instance()->SetBackdrop(picture.string());
  control->ChangeBackdrop();
  // A picture loaded by path is named after its file without folder and extension, which tells it
  // apart from the built-in ones.
  StepUntil([&] { return Backdrop() == "Card-Hint-Frame"; });
  EXPECT_EQ(Backdrop(), "Card-Hint-Frame");
  GameSetting::Instance()->SetBackdrop("BG09");
  control->ChangeBackdrop();
  // No frames are stepped here: a built-in backdrop is on the table as soon as the call returns,
  // unlike a picture loaded from a path.
  EXPECT_EQ(Backdrop(), "BG09");
}

}  // namespace
