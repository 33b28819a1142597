// The ad facade over scripted networks: which networks start, when an ad may show, which
// network shows it, and what a watched video does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "dialogs/GameRate.h"
#include "engine/core/Log.h"
#include "platform/Messenger.h"

namespace {

using Answer = scripted::Loads::Answer;

// Checks the facade from settings to what the scripted networks end up showing. Settings and
// automatic answers are put in place before a relaunch, because the networks start and request
// their ads from them. Shows and finished videos are handled in later frames, so a test steps
// before it looks at the result. Records such as show counts and opened links can outlast a
// relaunch, so cases clear them or compare with a count taken beforehand.
class AdFacadeTest : public AdsFixture {
 protected:
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& ad : Ads().adList) names.push_back(ad->ToString());
    return names;
  }
};

TEST_F(AdFacadeTest, TheProviderListNamesTheNetworksInItsOrderAndSkipsTheOthers) {
  struct Case {
    const char* providers;
    std::vector<std::string> networks;
  };
  // The value is a switch, not a rank: 0 leaves a network out, while 2 starts it just as 1 does.
  // Unknown names are passed over without stopping the rest of the list.
  const Case cases[] = {
      {"engads=1;admob=1", {"engads", "admob"}},
      {"admob=0;engads=2", {"engads"}},
      {"other=1;admob=1", {"admob"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto values = AdsOn();
    values["ad_provider"] = c.providers;
    RelaunchWith(values);
    EXPECT_EQ(Names(), c.networks) << c.providers;
  }
}

TEST_F(AdFacadeTest, AdsClosedByTheConfigurationStartNoNetworkAndShowNothing) {
  // Just the value 1 opens ads; 0, 2 and a missing option all count as closed.
  for (const char* open : {"ad_is_open=0", "ad_is_open=2", ""}) {
    auto values = AdsOn();
    values["app_opts"] = open;
    // A video would load at once if requested, so an unready video shows that no network asked for
    // one.
    mobile.videoLoads.autoAnswer = Answer::loaded;
    RelaunchWith(values);
    EXPECT_TRUE(Ads().adList.empty()) << open;
    EXPECT_FALSE(Ads().IsVideoReady()) << open;
    EXPECT_TRUE(mobile.banners.empty()) << open;
  }
}

TEST_F(AdFacadeTest, AnInterstitialIsDueEveryIntervalGamesAndNeverWithoutAPositiveInterval) {
  struct Case {
    const char* interval;
    std::vector<int> shownAt;  // of the games played 0 … 5
  };
  // An ad is due when the games played divide evenly by the interval, and 0 games counts: interval
  // 3 gives 0 and 3. Zero, negative and missing intervals turn interstitials off.
  const Case cases[] = {
      {"interval=2", {0, 2, 4}},
      {"interval=3", {0, 3}},
      {"interval=0", {}},
      {"interval=-2", {}},
      {"", {}},
  };
  mobile.interstitialLoads.autoAnswer = Answer::loaded;
  for (const Case& c : cases) {
    auto values = AdsOn();
    values["interstitial_opts_extra"] = c.interval;
    values["ad_provider"] = "admob=1";
    RelaunchWith(values);
    ASSERT_NE(mobile.interstitial, nullptr) << c.interval;
    std::vector<int> shownAt;
    for (int played = 0; played <= 5; ++played) {
      const int before = mobile.interstitial->shows;
      Ads().ShowSmartInterstitial(played);
      EXPECT_EQ(mobile.interstitial->shows, before) << "the interstitial waits a frame";
      Step(2);
      if (mobile.interstitial->shows > before) {
        shownAt.push_back(played);
        // Closing triggers the next load; without it the following due count would have no
        // interstitial ready.
        mobile.interstitial->Close();
        Step(2);
        EXPECT_TRUE(mobile.interstitial->loaded) << "a closed interstitial loads again";
      }
    }
    EXPECT_EQ(shownAt, c.shownAt) << c.interval;
  }
}

TEST_F(AdFacadeTest, WaitingForARatingHoldsBannersAndInterstitialsButNotVideos) {
  struct Case {
    const char* name;
    bool rated;
    bool adsShow;
  };
  const Case cases[] = {{"not rated", false, false}, {"rated", true, true}};
  mobile.bannerLoads.autoAnswer = mobile.interstitialLoads.autoAnswer = mobile.videoLoads.autoAnswer =
      Answer::loaded;
  for (const Case& c : cases) {
    auto values = AdsOn();
    values["app_opts"] = "ad_is_open=1;ad_after_rate=1";
    values["ad_provider"] = "admob=1";
    // Set by hand and followed by a plain Relaunch, which leaves the networks to start in the
    // frames after it. That gives the test room to set the rating first.
    settings.values = values;
    // Keeps back() below from finding a banner of the previous case.
    mobile.banners.clear();
    Relaunch();
    GameRate::Instance()->gameRateClass.isRated = c.rated;
    Step(10);
    ASSERT_FALSE(mobile.banners.empty()) << c.name;
    EXPECT_EQ(mobile.banners.back()->shown, c.adsShow) << c.name << ": banner";
    Ads().ShowSmartInterstitial(2);
    Step(2);
    EXPECT_EQ(mobile.interstitial->shows, c.adsShow ? 1 : 0) << c.name << ": interstitial";
    int finished = 0;
    Ads().ShowRewardedVideo([&] { ++finished; });
    Step(2);
    EXPECT_EQ(finished, 1) << c.name << ": the video is never held";
  }
}

TEST_F(AdFacadeTest, TheFirstLoadedNetworkShowsUnlessALaterOneHasAStrictlyHigherPriority) {
  struct Case {
    const char* providers;
    const char* priorities;
    const char* shown;
  };
  // Equal priorities keep the list order, and a later network wins with 2 against 1 but not with 2
  // against 3. In the last case the priorities tie at 0, yet the second network shows because the
  // first has nothing loaded.
  const Case cases[] = {
      {"admob=1;engads=1", "admob_i=1;engads_i=1", "admob"},
      {"engads=1;admob=1", "admob_i=1;engads_i=1", "engads"},
      {"admob=1;engads=1", "admob_i=1;engads_i=2", "engads"},
      {"engads=1;admob=1", "admob_i=3;engads_i=2", "admob"},
      {"admob=1;engads=1", "admob_i=0;engads_i=0", "engads"},  // admob requests nothing at 0
  };
  mobile.interstitialLoads.autoAnswer = Answer::loaded;
  video.ready["interstitial-placement"] = true;
  for (const Case& c : cases) {
    auto values = AdsOn();
    values["ad_provider"] = c.providers;
    values["interstitial_opts"] = c.priorities;
    video.shown.clear();
    RelaunchWith(values);
    // The interstitial may not exist when its network requests none, and its count may include
    // earlier cases, so the test looks for an increase.
    const int admobShows = mobile.interstitial ? mobile.interstitial->shows : 0;
    Ads().ShowInterstitial();
    Step(2);
    const bool admobShown = mobile.interstitial && mobile.interstitial->shows > admobShows;
    const bool engadsShown = !video.shown.empty();
    EXPECT_EQ(admobShown, std::string(c.shown) == "admob") << c.providers << " " << c.priorities;
    EXPECT_EQ(engadsShown, std::string(c.shown) == "engads") << c.providers << " " << c.priorities;
  }
}

TEST_F(AdFacadeTest, AWatchedVideoCallsItsCallbackOrElseTellsEveryoneAFrameLaterAndBringsTheBannerBack) {
  struct Case {
    const char* name;
    bool withCallback;
    bool watchToEnd;
    int called, broadcasts;
  };
  // The callback and the broadcast exclude each other: a watched video with a callback gives 1 and
  // 0, without one 0 and 1. An early close gives neither.
  const Case cases[] = {
      {"watched, with a callback", true, true, 1, 0},
      {"watched, no callback", false, true, 0, 1},
      {"closed early", true, false, 0, 0},
  };
  mobile.bannerLoads.autoAnswer = mobile.videoLoads.autoAnswer = Answer::loaded;
  RelaunchWith(AdsOn());
  int broadcasts = 0;
  const int listener = platform::Messenger::AddListener<>(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE, [&] { ++broadcasts; });
  for (const Case& c : cases) {
    broadcasts = 0;
    int called = 0;
    mobile.video.watchToEnd = c.watchToEnd;
    // Hidden by hand, so a banner seen later can only have been brought back by the facade.
    mobile.banners.back()->Hide();  // the video covered it
    // Drops any callback left by the previous case, whose captured counter no longer exists.
    Ads().rewardedVideoFinishCallback = nullptr;
    ASSERT_TRUE(Ads().IsVideoReady()) << c.name;
    if (c.withCallback) Ads().ShowRewardedVideo([&] { ++called; });
    else Ads().ShowRewardedVideo(nullptr);
    // Game code may rely on its callback not running inside the show call itself.
    EXPECT_EQ(called + broadcasts, 0) << c.name << ": handled in the next frame";
    Step(2);
    EXPECT_EQ(called, c.called) << c.name;
    EXPECT_EQ(broadcasts, c.broadcasts) << c.name;
    EXPECT_EQ(mobile.banners.back()->shown, c.watchToEnd) << c.name << ": the banner comes back after a watched video";
  }
  // The listener refers to a local counter, so it must not outlive this test.
  platform::Messenger::RemoveListener(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE, listener);
}

TEST_F(AdFacadeTest, ASecondInitMovesTheNetworksUnderTheNewRootAndStartsNothing) {
  ASSERT_EQ(Ads().adList.size(), 2u);
  // Kept only to compare identity: the same address after the second Init means the adapter was
  // moved, not rebuilt.
  const AdBase* first = Ads().adList[0].get();
  engine::Object* newRoot = engine::Object::Create("Another root");
  engine::LogCapture log;
  Ads().Init(newRoot);
  // Ten frames give a wrongly repeated start time to show up in the list.
  Step(10);
  EXPECT_TRUE(log.Contains("AdSdk Already init ads!"));
  ASSERT_EQ(Ads().adList.size(), 2u);
  EXPECT_EQ(Ads().adList[0].get(), first);
  for (auto& ad : Ads().adList) EXPECT_EQ(ad->goParent, newRoot) << ad->ToString();
}

TEST_F(AdFacadeTest, PausingHidesTheBannerAndResumingShowsItAgain) {
  mobile.bannerLoads.autoAnswer = Answer::loaded;
  RelaunchWith(AdsOn());
  ASSERT_TRUE(mobile.banners.back()->shown);
  backend.Pause();
  Step();
  EXPECT_FALSE(mobile.banners.back()->shown);
  // Hiding also clears the current banner, yet resuming must bring one back without a call to
  // ShowBanner.
  EXPECT_EQ(Ads().currentBanner, nullptr);
  backend.ResumeApp();
  Step();
  EXPECT_TRUE(mobile.banners.back()->shown);
}

}  // namespace

namespace {

TEST_F(AdFacadeTest, TheForcedRedirectOpensOnlyAnAbsoluteWebOrStoreLink) {
  struct Case {
    const char* appOpts;
    const char* opened;  // null: nothing opens
  };
  // The first link keeps its own equals sign, so an option value runs on past the first one. The
  // second arrives percent-encoded and is decoded before opening. The third opens although ads are
  // closed, so the redirect does not depend on them. Relative links, other schemes and a link with
  // a space are refused.
  const Case cases[] = {
      {"ad_is_open=1;force_redirect=1;redirect_url=market://details?id=net.other.game",
       "market://details?id=net.other.game"},
      {"ad_is_open=1;force_redirect=1;redirect_url=https%3A%2F%2Fexample.org%2Fa%3Fb%3Dc", "https://example.org/a?b=c"},
      {"ad_is_open=0;force_redirect=1;redirect_url=http://example.org/", "http://example.org/"},
      {"ad_is_open=1;force_redirect=0;redirect_url=market://details?id=net.other.game", nullptr},
      {"ad_is_open=1;force_redirect=1;redirect_url=", nullptr},
      {"ad_is_open=1;force_redirect=1;redirect_url=details?id=net.other.game", nullptr},
      {"ad_is_open=1;force_redirect=1;redirect_url=mailto:someone@example.org", nullptr},
      {"ad_is_open=1;force_redirect=1;redirect_url=file:///etc/passwd", nullptr},
      {"ad_is_open=1;force_redirect=1;redirect_url=javascript:alert(1)", nullptr},
      {"ad_is_open=1;force_redirect=1;redirect_url=https://exa mple.org/", nullptr},
  };
  for (const Case& c : cases) {
    auto values = AdsOn();
    values["app_opts"] = c.appOpts;
    // Opened links pile up over relaunches; those past this index belong to the case. Comparing
    // lists also fails a link opened twice.
    const size_t before = backend.openedUrls().size();
    RelaunchWith(values);
    const std::vector<std::string> opened(backend.openedUrls().begin() + static_cast<long>(before),
                                          backend.openedUrls().end());
    const std::vector<std::string> expected = c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{};
    EXPECT_EQ(opened, expected) << c.appOpts;
  }
}

}  // namespace

namespace {

TEST_F(AdFacadeTest, VideosTurnedOffShowNothingThoughTheServiceHasOneReady) {
  auto values = AdsOn();
  values["ad_opts"] = "banner_on=1;interstitial_on=1;video_on=0";
  video.ready["video-placement"] = true;
  RelaunchWith(values);
  // A caller must not take readiness as a promise: the show below is dropped and its callback does
  // not run.
  EXPECT_TRUE(Ads().IsVideoReady()) << "the readiness test does not ask the configuration";
  int finished = 0;
  Ads().ShowRewardedVideo([&] { ++finished; });
  Step(2);
  EXPECT_TRUE(video.shown.empty());
  EXPECT_EQ(finished, 0);
}

}  // namespace

namespace {

TEST_F(AdFacadeTest, TheNetworksStartOneFrameApart) {
  // A plain Relaunch, so that the loop can watch the networks arrive frame by frame.
  Relaunch();
  std::vector<size_t> started;
  for (int frame = 0; frame < 20 && Ads().adList.size() < 2; ++frame) {
    Step();
    started.push_back(Ads().adList.size());
  }
  ASSERT_EQ(started.back(), 2u);
  // Counts of 0, 1, 2 pass and 0, 2 fails. The values are unsigned, so a shrinking list would wrap
  // to a huge difference and fail as well.
  for (size_t i = 1; i < started.size(); ++i) EXPECT_LE(started[i] - started[i - 1], 1u) << "frame " << i;
  // Needed because the loop above compares neighbours: if both networks started in the first
  // frame, the single entry 2 would pass it unchecked.
  EXPECT_NE(std::find(started.begin(), started.end(), 1u), started.end()) << "one frame with the first network alone";
}

}  // namespace
