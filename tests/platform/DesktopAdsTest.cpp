// The desktop's stand-in ad networks: they load late, fail when told to, and draw an honest
// placeholder whose close button stays on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "platform/desktop/DesktopMobileAds.h"
#include "platform/desktop/DesktopVideoAds.h"
#include "support/HeadlessGame.h"

namespace {

using platform::AdPosition;
using platform::AdPlaceholder;
using platform::DesktopMobileAds;
using platform::DesktopVideoAds;
using platform::StandInAdSettings;

// Common ground for the ad tests. A test adjusts settings where it needs to, calls Begin for a
// game with a UI root and a camera, builds the ad service from the settings, and then lets delays
// pass by stepping the game.
class DesktopAdsTest : public ::testing::Test {
 protected:
  void Begin(engine::Size screen = {720, 1280}) {
    game = std::make_unique<HeadlessGame>(screen);
    game->Start();
    engine::Object* rootObject = engine::Object::Create("UI Root");
    root = rootObject->AddComponent<engine::UIRoot>();
    engine::Object::Create("Camera", rootObject)->AddComponent<engine::Camera>();
  }
  // This also covers a test that leaves early on a failed ASSERT; where the loop has already reset
  // the game, it does nothing.
  void TearDown() override { game.reset(); }

  // Runs 60 steps for a second. The added 0.5 makes the cast round instead of cut, so 1.9 s is 114
  // steps even if the product falls a hair short.
  void Seconds(double seconds) { game->Step(static_cast<int>(seconds * 60 + 0.5)); }
  // The object's origin is turned into a screen position, so the tap has to find its target as a
  // real one would. The step afterwards lets the game act on it.
  void Tap(const engine::Object& object) {
    game->backend.Tap(engine::UISystem::ObjectToScreen(object).Apply({0, 0}));
    game->Step();
  }
  static std::vector<AdPlaceholder*> Shown() { return engine::SceneManager::FindAll<AdPlaceholder>(false); }
  // Each text is followed by a bar, so a test can search for a phrase without knowing which label
  // carries it.
  static std::string Texts(const AdPlaceholder& ad) {
    std::string all;
    for (auto* label : ad.object().GetComponentsInChildren<engine::Label>(false)) all += label->text() + "|";
    return all;
  }

  StandInAdSettings settings;
  std::unique_ptr<HeadlessGame> game;
  engine::UIRoot* root = nullptr;
};

TEST_F(DesktopAdsTest, ALoadEndsAfterItsDelayAndTheFirstLoadsFailAsToldThenSucceed) {
  settings.loadSeconds = 2;
  // The count runs across loads of the same interstitial: with 2, the first two LoadAd calls fail
  // and the third succeeds.
  settings.failFirstLoads = 2;
  Begin();
  DesktopMobileAds ads(settings);
  auto interstitial = ads.CreateInterstitial("unit");
  std::vector<std::string> heard;
  interstitial->onAdLoaded = [&] { heard.push_back("loaded"); };
  interstitial->onAdFailedToLoad = [&](const std::string&) { heard.push_back("failed"); };
  for (const char* expected : {"failed", "failed", "loaded"}) {
    heard.clear();
    interstitial->LoadAd({});
    // The load takes 120 steps. After 1.9 s only 114 have run, so nothing may be heard; the next
    // 0.2 s adds 12 and passes the mark at 126.
    Seconds(1.9);
    EXPECT_TRUE(heard.empty()) << "a load takes its time";
    Seconds(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{expected});
  }
  EXPECT_TRUE(interstitial->IsLoaded());
}

TEST_F(DesktopAdsTest, ALoadedBannerShowsAStripInsideTheBarsAtItsEdge) {
  struct Case {
    const char* name;
    AdPosition position;
  };
  for (const Case& c : {Case{"bottom", AdPosition::Bottom}, Case{"top", AdPosition::Top}}) {
    // The inset depends on the edge: 64 is kept free at the top and 112 at the bottom.
    settings.edgeInset = [](AdPosition edge) { return edge == AdPosition::Top ? 64.f : 112.f; };
    settings.loadSeconds = 0.5;
    Begin({390, 844});
    DesktopMobileAds ads(settings);
    auto banner = ads.CreateBanner("unit", c.position);
    banner->LoadAd({});
    Seconds(1);
    ASSERT_EQ(Shown().size(), 1u) << c.name << ": a loaded banner shows itself";
    AdPlaceholder& strip = *Shown().front();
    EXPECT_EQ(strip.object().GetComponentsInChildren<engine::Label>().front()->key(), "Advertisement") << c.name;
    const engine::Rect screen = root->visibleRect();
    // The position is the middle of the strip, so half the height leads to its edge. With y
    // growing upward, a bottom strip's lower edge belongs at screen.y + 112, and a top strip's
    // upper edge 64 below the top of the visible area.
    const float half = strip.strip->height() / 2.f;
    const float y = strip.object().localPosition.y;
    if (c.position == AdPosition::Bottom)
      EXPECT_NEAR(y - half, screen.y + 112, 0.5f) << c.name << ": on the bottom bar, not over it";
    else
      EXPECT_NEAR(y + half, screen.y + screen.h - 64, 0.5f) << c.name;
    EXPECT_LE(strip.strip->width(), screen.w) << c.name;

    engine::Object* dialog = engine::Object::Create("Dialog", &root->object());
    auto* panel = dialog->AddComponent<engine::Panel>();
    // Opening a modal panel makes the strip invisible without ending the ad: the same strip is
    // expected back once the dialog is inactive. Two steps are allowed for each change.
    panel->SetModal(true);
    dialog->AddComponent<engine::Sprite>()->SetSize(100, 100);
    game->Step(2);
    EXPECT_FALSE(strip.strip->visible()) << c.name << ": the banner steps aside for a screen over the table";
    dialog->SetActive(false);
    game->Step(2);
    EXPECT_TRUE(strip.strip->visible()) << c.name << ": and comes back when it closes";

    banner->Hide();
    game->Step();
    EXPECT_TRUE(Shown().empty()) << c.name << ": hidden";
    banner->Destroy();
    game->Step();
    // The banner object can still be called after Destroy, but it has no loaded ad left, so Show
    // must put nothing on screen.
    banner->Show();
    EXPECT_TRUE(Shown().empty()) << c.name << ": a destroyed banner shows nothing until it loads again";
    // Begin would build the next game before the assignment dropped the old one, so the old game
    // is let go here first.
    game.reset();
  }
}

TEST_F(DesktopAdsTest, ARewardedVideoCountsDownAndRewardsOnlyWhenItRunsOut) {
  settings.loadSeconds = 0.5;
  settings.videoSeconds = 3;
  for (bool watched : {true, false}) {
    Begin();
    DesktopMobileAds ads(settings);
    platform::RewardedVideo& video = ads.SharedRewardedVideo();
    std::vector<std::string> heard;
    video.onAdOpening = [&] { heard.push_back("opening"); };
    video.onAdRewarded = [&] { heard.push_back("rewarded"); };
    video.onAdClosed = [&] { heard.push_back("closed"); };
    // Show before a load has finished is ignored: no callback runs, not even the one for closing.
    video.Show();
    EXPECT_TRUE(heard.empty()) << "nothing shows before it has loaded";
    video.LoadAd({}, "unit");
    Seconds(1);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    game->Step();
    EXPECT_FALSE(video.IsLoaded()) << "a video plays once";
    ASSERT_EQ(Shown().size(), 1u);
    AdPlaceholder& ad = *Shown().front();
    // One step in, about 2.98 s remain and the text says 3; a second later about 1.98 s remain and
    // it says 2. The number shown is therefore rounded, not cut.
    EXPECT_NE(Texts(ad).find("Reward in 3 s"), std::string::npos) << Texts(ad);
    Seconds(1);
    EXPECT_NE(Texts(ad).find("Reward in 2 s"), std::string::npos) << "the countdown heads down: " << Texts(ad);
    if (watched) {
      // Together with the second already played this makes 3.1 s, just past the video's 3 s. The
      // ad then closes by itself, and the reward comes before the closing.
      Seconds(2.1);
      EXPECT_EQ(heard, (std::vector<std::string>{"opening", "rewarded", "closed"}));
    } else {
      Tap(ad.closeButton->object());
      // Waiting past the point where the countdown would have ended shows that no reward arrives
      // late.
      Seconds(3);
      EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"})) << "closed early: no reward";
    }
    EXPECT_TRUE(Shown().empty());
    game.reset();
  }
}

TEST_F(DesktopAdsTest, TheCloseButtonOfAFullScreenAdIsOnScreenInBothShapes) {
  for (engine::Size screen : {engine::Size{390, 844}, engine::Size{844, 390}}) {
    Begin(screen);
    // The reference size is turned on its side along with the screen, so the landscape case is
    // laid out for 1280 by 720.
    if (screen.w > screen.h) root->SetReferenceSize(1280, 720, true, false);
    DesktopMobileAds ads(settings);
    auto interstitial = ads.CreateInterstitial("unit");
    int closed = 0;
    interstitial->onAdClosed = [&] { ++closed; };
    interstitial->LoadAd({});
    // This test sets no load time, so these two seconds have to outlast the default one.
    Seconds(2);
    interstitial->Show();
    Seconds(0.5);
    ASSERT_EQ(Shown().size(), 1u);
    const engine::Object& close = Shown().front()->closeButton->object();
    const engine::Vec2 at = engine::UISystem::ObjectToScreen(close).Apply({0, 0});
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, screen.w);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, screen.h);
    // Being inside the screen is not enough, as something could lie over the button. A tap at that
    // point must close the ad exactly once.
    Tap(close);
    EXPECT_EQ(closed, 1) << screen.w << "x" << screen.h << ": the close button is the one tapped";
    EXPECT_FALSE(interstitial->IsLoaded()) << "shown once";
    game.reset();
  }
}

TEST_F(DesktopAdsTest, TheVideoServiceLoadsItsPlacementsOnceInitialisedAndReportsHowAVideoEnded) {
  settings.loadSeconds = 0.5;
  settings.videoSeconds = 1;
  // The service loads the placements listed here by itself once it is initialised; the test never
  // asks for a load.
  settings.videoPlacements = {"rewardedVideo"};
  Begin();
  DesktopVideoAds service(settings);
  EXPECT_FALSE(service.IsReady("rewardedVideo")) << "nothing before it is initialised";
  service.Initialize("", false);
  EXPECT_FALSE(service.IsInitialized()) << "an empty app key initialises nothing";
  service.Initialize("key", false);
  Seconds(1);
  ASSERT_TRUE(service.IsReady("rewardedVideo"));

  std::vector<platform::VideoAds::ShowResult> results;
  service.Show("rewardedVideo", [&](platform::VideoAds::ShowResult r) { results.push_back(r); });
  EXPECT_FALSE(service.IsReady("rewardedVideo"));
  // The first wait outlasts the one-second video, which gives Finished. The second leaves time for
  // the 0.5 s load that follows without being asked for.
  Seconds(1.2);
  Seconds(1);
  ASSERT_TRUE(service.IsReady("rewardedVideo")) << "loaded again after it was shown";
  service.Show("rewardedVideo", [&](platform::VideoAds::ShowResult r) { results.push_back(r); });
  game->Step();
  Tap(Shown().front()->closeButton->object());
  // This placement is not in the settings. Nothing steps the game before the comparison, so the
  // Failed result has to arrive before Show returns.
  service.Show("other", [&](platform::VideoAds::ShowResult r) { results.push_back(r); });
  EXPECT_EQ(results, (std::vector<platform::VideoAds::ShowResult>{platform::VideoAds::ShowResult::Finished,
                                                                  platform::VideoAds::ShowResult::Skipped,
                                                                  platform::VideoAds::ShowResult::Failed}));
}

}  // namespace
