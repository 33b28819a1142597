// The game with the desktop's stand-in networks, as a player meets them: a banner that keeps
// clear of the bottom bar, an interstitial closed by its button, and a locked card back opened
// by watching the rewarded video to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "control/GameSetting.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "platform/desktop/AdPlaceholder.h"
#include "dialogs/UIOption.h"
#include "services/DesktopAdStandIns.h"
#include "themes/UIBackdrop.h"
#include "themes/UIBackdropItem.h"
#include "themes/DataCardback.h"
#include "themes/ThemeScene.h"
#include "themes/UICardBack.h"
#include "themes/UICardBackItem.h"

namespace {

using platform::AdPlaceholder;

// Replaces AdsFixture's own set-up instead of extending it: the remote settings are still the
// scripted ones, but the scripted networks are never installed and DesktopAdStandIns takes their
// place. Ads therefore appear as AdPlaceholder objects in the scene, which the tests find, measure
// and tap.
class AdsSceneTest : public AdsFixture {
 protected:
  void SetUp() override {
    settings.values = AdsOn();
    settings.values["ad_provider"] = "admob=1";
    settings.values["desktop_ads"] = "load_ms=200;video_seconds=2";
    platform::RemoteSettings::Install(&settings);
    standIns = std::make_unique<DesktopAdStandIns>(&settings);
    TableFixture::SetUp();
    // Ten frames of 0.1 s, well past the 200 ms set in load_ms, so the tests begin with their ads
    // loaded.
    Wait(1);
  }
  void TearDown() override {
    Stop();
    standIns.reset();
    platform::RemoteSettings::Install(nullptr);
  }

  static std::vector<AdPlaceholder*> Shown(AdPlaceholder::Kind kind) {
    std::vector<AdPlaceholder*> shown;
    for (AdPlaceholder* ad : engine::SceneManager::FindAll<AdPlaceholder>(false))
      if (ad->kind == kind) shown.push_back(ad);
    return shown;
  }
  // The box an object's collider covers, in screen pixels.
  static engine::Rect ScreenBox(const engine::Object& object) {
    const engine::Rect local = object.GetComponent<engine::Collider>()->localBox();
    const engine::Affine toScreen = engine::UISystem::ObjectToScreen(object);
    // Opposite corners may swap order under the transform, so the box is rebuilt from minimum and
    // absolute difference. Corners at y 100 and y 40 give y 40 and height 60.
    const engine::Vec2 a = toScreen.Apply({local.x, local.y});
    const engine::Vec2 b = toScreen.Apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // Strict comparisons let boxes touch: one ending at y 50 and another starting at y 50 do not
  // overlap.
  static bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }

  std::unique_ptr<DesktopAdStandIns> standIns;
};

TEST_F(AdsSceneTest, TheBannerShowsOnceLoadedAndLeavesTheBottomBarsButtonsFree) {
  // Both orientations run in one scene, so the second pass also checks that the turn leaves
  // exactly one banner.
  for (engine::Size screen : {engine::Size{390, 844}, engine::Size{844, 390}}) {
    SetScreen(screen);
    Step(2);
    const auto banners = Shown(AdPlaceholder::Kind::Banner);
    ASSERT_EQ(banners.size(), 1u) << screen.w << "x" << screen.h;
    const engine::Rect banner = ScreenBox(banners.front()->strip->object());
    EXPECT_GT(banner.w, 0);
    UIBottom* bar = UIControl::uiControl->bottom();
    for (engine::Button* button : bar->object().GetComponentsInChildren<engine::Button>(false))
      EXPECT_FALSE(Overlap(banner, ScreenBox(button->object())))
          << screen.w << "x" << screen.h << ": the banner covers " << button->object().name();
  }
}

TEST_F(AdsSceneTest, ADueInterstitialCoversTheTableUntilItsCloseButtonIsTapped) {
  // With interval=2 in the settings an interstitial is due after game 2, but not after game 3
  // further down.
  control->showSmartInterstitial(2);
  Step(2);
  const auto shown = Shown(AdPlaceholder::Kind::Interstitial);
  ASSERT_EQ(shown.size(), 1u);
  TapCentreOf(shown.front()->closeButton->object());
  Step(2);
  EXPECT_TRUE(Shown(AdPlaceholder::Kind::Interstitial).empty());
  EXPECT_EQ(Shown(AdPlaceholder::Kind::Banner).size(), 1u) << "the banner is back";
  control->showSmartInterstitial(3);
  // An interstitial shown late would still be caught, as this wait is longer than the load time.
  Wait(1);
  EXPECT_TRUE(Shown(AdPlaceholder::Kind::Interstitial).empty()) << "not due after three games";
}

TEST_F(AdsSceneTest, ALockedCardBackOpensOnlyWhenTheRewardedVideoRunsToItsEnd) {
  UICardBack* chooser = BuildCardBackChooser(&engine::UIRoot::Find()->object(), 0);
  chooser->Show(true, nullptr);
  Step(30);
  UICardBackItem* locked = nullptr;
  for (UICardBackItem* item : chooser->itemList)
    if (item->textureName == "Card-Back-BG-14") locked = item;
  ASSERT_NE(locked, nullptr);
  // The early close has to come first: watching to the end unlocks the card back, and a second
  // pass would then find nothing locked to tap.
  for (bool watched : {false, true}) {
    TapCentreOf(locked->object());
    ASSERT_TRUE(control->uiMessageBoxNY->IsShowing());
    TapCentreOf(control->uiMessageBoxNY->uiConfirm->object());
    Step(30);
    const auto videos = Shown(AdPlaceholder::Kind::RewardedVideo);
    ASSERT_EQ(videos.size(), 1u) << "the video plays";
    // 25 frames of 0.1 s outlast the two seconds set in video_seconds.
    if (watched) Wait(2.5);
    else TapCentreOf(videos.front()->closeButton->object());
    Step(2);
    EXPECT_TRUE(Shown(AdPlaceholder::Kind::RewardedVideo).empty());
    EXPECT_EQ(DataCardback::Instance()->IsUnlocked("Card-Back-BG-14"), watched);
    EXPECT_EQ(locked->uiLockIconGo->activeSelf(), !watched);
    EXPECT_EQ(GameSetting::Instance()->cardback() == "Card-Back-BG-14", watched);
    Wait(1);  // the next video loads
  }
}

}  // namespace

namespace {

TEST_F(AdsSceneTest, ABackdropWatchedForWhileTheDeviceTurnsIsUnlockedOnTheTurnedScreen) {
  SetScreen({390, 844});
  UIOption* portrait = nullptr;
  // More than one UIOption can be found, so the one to open is picked by its object name.
  for (UIOption* option : engine::SceneManager::FindAll<UIOption>(true))
    if (option->object().name() == "Option") portrait = option;
  ASSERT_NE(portrait, nullptr);
  portrait->Show(true, nullptr);
  Step(30);
  TapCentreOf(*portrait->uiBackdropBtn);
  Step(30);
  auto* chooser = static_cast<UIBackdrop*>(portrait->uiBackdrop);
  ASSERT_TRUE(chooser->IsShowing());
  UIBackdropItem* locked = nullptr;
  for (UIBackdropItem* item : chooser->itemList)
    if (item->textureName == "BG05") locked = item;
  ASSERT_NE(locked, nullptr);
  TapCentreOf(locked->object());
  TapCentreOf(control->uiMessageBoxNY->uiConfirm->object());
  Step(30);
  ASSERT_EQ(Shown(AdPlaceholder::Kind::RewardedVideo).size(), 1u);

  // The turn comes while the video is still playing, so the reward arrives when the chooser that
  // asked for it is no longer the one on screen.
  SetScreen({844, 390});
  // Three seconds cover the rest of the two-second video and the closing after it.
  Wait(3);
  UIBackdrop* live = nullptr;
  for (UIBackdrop* copy : engine::SceneManager::FindAll<UIBackdrop>(false))
    if (copy->IsShowing()) live = copy;
  ASSERT_NE(live, nullptr);
  // Without this check the test could pass on the portrait chooser alone and say nothing about
  // passing the unlock on to the other copy.
  ASSERT_NE(live, chooser) << "the landscape copy took over";
  for (UIBackdropItem* item : live->itemList)
    if (item->textureName == "BG05") {
      EXPECT_FALSE(item->Locked());
      EXPECT_EQ(live->currentSelected, item);
    }
}

}  // namespace
