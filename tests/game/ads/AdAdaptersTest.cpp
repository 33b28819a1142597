// The ad network adapters over scripted networks: retries, what a fresh banner does, consent,
// and when a video counts as watched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "services/AdAdmob.h"
#include "services/AdEngineAds.h"

namespace {

using Answer = scripted::Loads::Answer;
using AdEvent = AdBase::AdEvent;

// Drives the ad adapters in two ways. The retry and banner tests relaunch the game from settings
// and let simulated time pass; the others build an adapter directly and call Init, then read the
// scripted requests or the events its callback collected. The scripted networks are shared by the
// cases of a test, so a case resets or overwrites the state it is about to judge.
class AdAdaptersTest : public AdsFixture {
 protected:
  // Rounds to whole seconds because requests fall on frames: times 0, 5.02 and 15.01 give 5 and
  // 10. Fewer than two times give an empty list.
  static std::vector<int> Delays(const std::vector<double>& times) {
    std::vector<int> delays;
    for (size_t i = 1; i < times.size(); ++i) delays.push_back(static_cast<int>(std::lround(times[i] - times[i - 1])));
    return delays;
  }
};

TEST_F(AdAdaptersTest, FailedLoadsRetryAfterADoublingDelayCappedAtAMinuteAndASuccessStartsOver) {
  for (const char* kind : {"banner", "interstitial", "video"}) {
    scripted::Loads& loads = std::string(kind) == "banner"         ? mobile.bannerLoads
                             : std::string(kind) == "interstitial" ? mobile.interstitialLoads
                                                                   : mobile.videoLoads;
    // Drops requests recorded before this case, so the first delay is measured from this launch.
    loads = {};
    loads.autoAnswer = Answer::failed;
    auto values = AdsOn();
    values["ad_provider"] = "admob=1";
    RelaunchWith(values);
    // The six delays add up to 195 s, so 200 s holds seven requests, and the next, near 255 s,
    // stays outside. Doubling 40 would give 80, which the cap turns into 60.
    Wait(200);
    EXPECT_EQ(Delays(loads.times), (std::vector<int>{5, 10, 20, 40, 60, 60})) << kind;

    loads.autoAnswer = Answer::loaded;
    // The last failure left a retry up to 60 s away; this wait reaches it, and it now succeeds.
    Wait(60);
    AdAdmob& admob = *static_cast<AdAdmob*>(Network("admob"));
    const float reset = std::string(kind) == "banner"         ? admob.bannerRetry
                        : std::string(kind) == "interstitial" ? admob.interstitialRetry
                                                              : admob.rewardVideoRetry;
    EXPECT_EQ(reset, 5.f) << kind << ": the next failure waits 5 s again";
  }
}

TEST_F(AdAdaptersTest, AFreshlyLoadedBannerIsHiddenUntilTheFacadeShowsIt) {
  auto values = AdsOn();
  values["ad_provider"] = "admob=1";
  RelaunchWith(values);
  ASSERT_EQ(mobile.banners.size(), 1u);
  scripted::Banner& banner = *mobile.banners.back();
  // Hidden before the load completes, so the frames stepped below have no standing wish to show a
  // banner.
  Ads().HideBanner();
  banner.Load();
  EXPECT_FALSE(banner.shown) << "the adapter hides what the network shows on load";
  Step(3);
  EXPECT_FALSE(banner.shown) << "the facade holds banners back";
  Ads().ShowBanner();
  EXPECT_TRUE(banner.shown);
  EXPECT_EQ(Ads().currentBanner, Network("admob"));
}

TEST_F(AdAdaptersTest, EveryRequestCarriesTheConsentAndTheTestDevice) {
  struct Case {
    bool consent;
    const char* testDevice;
    std::vector<std::pair<std::string, std::string>> extras;
    std::vector<std::string> testDevices;
  };
  // Refused consent adds the npa extra, given consent adds nothing, and an empty test device name
  // must not become an entry in the list.
  const Case cases[] = {
      {true, "", {}, {}},
      {false, "", {{"npa", "1"}}, {}},
      {true, "device-1", {}, {"device-1"}},
  };
  for (const Case& c : cases) {
    mobile.bannerLoads = {};
    mobile.interstitialLoads = {};
    mobile.videoLoads = {};
    AdAdmob admob;
    admob.AddTestDevice(c.testDevice);
    admob.Init(nullptr, c.consent, nullptr);
    for (scripted::Loads* loads : {&mobile.bannerLoads, &mobile.interstitialLoads, &mobile.videoLoads}) {
      // Init alone must send exactly one request per format; the check also guards the index 0
      // below.
      ASSERT_EQ(loads->requests.size(), 1u);
      EXPECT_EQ(loads->requests[0].extras, c.extras) << "consent " << c.consent;
      EXPECT_EQ(loads->requests[0].testDevices, c.testDevices) << "test device " << c.testDevice;
    }
  }
}

TEST_F(AdAdaptersTest, AVideoCountsAsWatchedOnlyWhenTheNetworkRewardedItBeforeItClosed) {
  struct Case {
    const char* name;
    bool watchToEnd;
    int finished;
  };
  for (const Case& c : {Case{"rewarded, then closed", true, 1}, Case{"closed early", false, 0}}) {
    std::vector<AdEvent> events;
    AdAdmob admob;
    admob.Init(nullptr, true, [&](AdBase*, AdEvent e) { events.push_back(e); });
    mobile.video.loaded = true;
    mobile.video.watchToEnd = c.watchToEnd;
    // No frame is stepped before the events are counted, so the adapter must report the outcome
    // during this call.
    admob.ShowRewardedVideo();
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::rewardvideo_finished), c.finished) << c.name;
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::rewardvideo_opened), 0) << c.name;
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::rewardvideo_closed), 0) << c.name;
  }
}

TEST_F(AdAdaptersTest, TheVideoServiceStartsWithItsKeyAndReportsAVideoByHowItEnded) {
  struct Case {
    platform::VideoAds::ShowResult outcome;
    std::vector<AdEvent> events;
  };
  const Case cases[] = {
      {platform::VideoAds::ShowResult::Finished, {AdEvent::rewardvideo_finished}},
      {platform::VideoAds::ShowResult::Skipped, {}},
      {platform::VideoAds::ShowResult::Failed, {AdEvent::rewardvideo_failed}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the key found below was set by this adapter's Init.
    video.appKey.clear();
    std::vector<AdEvent> events;
    AdEngineAds engads;
    engads.Init(nullptr, true, [&](AdBase*, AdEvent e) { events.push_back(e); });
    EXPECT_EQ(video.appKey, "engine-key");
    video.ready["video-placement"] = true;
    video.outcome = c.outcome;
    ASSERT_TRUE(engads.IsVideoLoaded());
    engads.ShowRewardedVideo();
    // Compares the whole list, so an extra event fails too; a skipped video must report nothing at
    // all.
    EXPECT_EQ(events, c.events);
  }
}

}  // namespace
