/*
 * Drives one ad network through the platform SDK. Each request obtains an ad object, attaches
 * handlers and starts a load; the handlers then keep the loaded flags and retry delays up to date
 * and report to the facade through SafeCallback. Banner and interstitial are owned here and
 * replaced on each request, while the rewarded video is one object shared by the SDK, so its
 * handlers are attached once and must be taken off again. Showing does nothing unless an ad has
 * loaded.
 */
#include "services/AdAdmob.h"

#include <string>

#include "engine/core/Background.h"
#include "engine/core/Log.h"

namespace {

std::string SecondsSince(double time) { return std::to_string(engine::Background::now() - time); }

}  // namespace

// The banner and the interstitial are destroyed with the adapter. The rewarded video belongs to
// the SDK, and its handlers hold `this`, so they are cleared to keep a later ad event from calling
// into a deleted adapter.
AdAdmob::~AdAdmob() {
  if (bannerView) bannerView->Destroy();
  if (interstitial) interstitial->Destroy();
  if (rewardBasedVideo) {
    rewardBasedVideo->onAdLoaded = nullptr;
    rewardBasedVideo->onAdFailedToLoad = nullptr;
    rewardBasedVideo->onAdOpening = nullptr;
    rewardBasedVideo->onAdRewarded = nullptr;
    rewardBasedVideo->onAdClosed = nullptr;
  }
}

// Consent and test device are read each time a request is built, so a device added after the first
// load takes effect at the next load or retry.
platform::AdRequest AdAdmob::CreateAdRequest() const {
  platform::AdRequestBuilder builder;
  if (!gdprAgreeState) builder.AddExtra("npa", "1");
  if (!testDeviceId.empty()) builder.AddTestDevice(testDeviceId);
  return builder.Build();
}

void AdAdmob::RequestBanner() {
  platform::MobileAds* sdk = platform::MobileAds::Current();
  // Without an id or an SDK the method returns before touching the current banner.
  if (idBanner.empty() || !sdk) return;
  bannerSize = 50;
  // The old view is taken down before its pointer is replaced, and the flag is cleared so that
  // ShowBanner does nothing until the new view reports a load.
  if (bannerView) bannerView->Destroy();
  bannerLoaded = false;
  bannerView = sdk->CreateBanner(idBanner, bannerPosition == AdBannerPosition::Top ? platform::AdPosition::Top
                                                                                   : platform::AdPosition::Bottom);
  if (!bannerView) return;
  bannerRequestTime_ = engine::Background::now();
  bannerView->onAdLoaded = [this] {
    bannerLoaded = true;
    // A success puts the delay back to the minimum, so the next failure waits 5 seconds again with
    // the default settings, however long the waits had grown.
    bannerRetry = minRetryInterval;
    DebugLog(" OnAdLoaded request banner sec: " + SecondsSince(bannerRequestTime_));
    bannerView->Hide();  // the facade decides when it shows
    SafeCallback(AdEvent::banner_loaded);
  };
  bannerView->onAdFailedToLoad = [this](const std::string& message) {
    DebugLog(" RequestBanner OnAdFailedToLoad error: " + message);
    bannerLoaded = false;
    // The delay is passed by reference and grows inside DelayRetry. With the defaults, failures in
    // a row wait 5, 10, 20, 40 and then 60 seconds. The retry loads into whatever view exists when
    // it fires, hence the null check: a later RequestBanner may have ended without one.
    DelayRetry(bannerRetry, [this] {
      if (bannerView) bannerView->LoadAd(CreateAdRequest());
    });
    SafeCallback(AdEvent::banner_failed);
  };
  bannerView->LoadAd(CreateAdRequest());
}

void AdAdmob::RequestInterstitial() {
  platform::MobileAds* sdk = platform::MobileAds::Current();
  if (idInterstitail.empty() || !sdk) return;
  if (interstitial) interstitial->Destroy();
  interstitial = sdk->CreateInterstitial(idInterstitail);
  if (!interstitial) return;
  interstitialRequestTime_ = engine::Background::now();
  interstitial->onAdLoaded = [this] {
    DebugLog("AdSdk Admob interstitial OnAdLoaded");
    interstitialLoaded = true;
    interstitialRetry = minRetryInterval;
    DebugLog("request interstitial sec: " + SecondsSince(interstitialRequestTime_));
    SafeCallback(AdEvent::interstitial_loaded);
  };
  interstitial->onAdFailedToLoad = [this](const std::string& message) {
    DebugLog("AdSdk Admob interstitial OnAdFailedToLoad error: " + message);
    interstitialLoaded = false;
    // Interstitials have their own delay, so failing banners do not slow them down.
    DelayRetry(interstitialRetry, [this] {
      if (interstitial) interstitial->LoadAd(CreateAdRequest());
    });
    SafeCallback(AdEvent::interstitial_failed);
  };
  interstitial->onAdOpening = [this] {
    DebugLog("AdSdk Admob interstitial OnAdOpening");
    SafeCallback(AdEvent::interstitial_opened);
  };
  interstitial->onAdClosed = [this] {
    DebugLog("AdSdk Admob interstitial OnAdClosed");
    // A closed interstitial is used up. The flag drops and the next load starts before the facade
    // hears of the closing.
    interstitialLoaded = false;
    interstitial->LoadAd(CreateAdRequest());
    SafeCallback(AdEvent::interstitial_closed);
  };
  interstitial->LoadAd(CreateAdRequest());
}

void AdAdmob::RequestVideo() {
  platform::MobileAds* sdk = platform::MobileAds::Current();
  if (idVideo.empty() || !sdk) return;
  // Only the first call attaches the handlers. Later calls skip this block and just ask the shared
  // object for another load.
  if (!rewardBasedVideo) {
    rewardBasedVideo = &sdk->SharedRewardedVideo();
    videoRequestTime_ = engine::Background::now();
    rewardBasedVideo->onAdLoaded = [this] {
      engine::Log("AdSdk Admob rewardvideo OnAdLoaded");
      rewardVideoRetry = minRetryInterval;
      DebugLog("request video sec: " + SecondsSince(videoRequestTime_));
      SafeCallback(AdEvent::rewardvideo_loaded);
    };
    rewardBasedVideo->onAdFailedToLoad = [this](const std::string& message) {
      engine::Log("AdSdk Admob rewardvideo OnAdFailedToLoad error: " + message);
      // The shared pointer is never reset once set, so the retry needs no null check.
      DelayRetry(rewardVideoRetry, [this] { rewardBasedVideo->LoadAd(CreateAdRequest(), idVideo); });
      SafeCallback(AdEvent::rewardvideo_failed);
    };
    rewardBasedVideo->onAdOpening = [this] {
      // Cleared at each opening, so a reward noted for an earlier video cannot count for this one.
      getReward = false;
      DebugLog("AdSdk Admob rewardvideo OnAdOpening");
    };
    rewardBasedVideo->onAdRewarded = [this] {
      DebugLog("AdSdk Admob rewardvideo OnAdRewarded");
      // The reward is only noted here and reported when the video closes.
      getReward = true;
    };
    rewardBasedVideo->onAdClosed = [this] {
      DebugLog("AdSdk Admob rewardvideo OnAdClosed");
      // A video closed without onAdRewarded sends no event. One that earned its reward sends
      // rewardvideo_finished once, and the flag is cleared so it cannot be paid twice.
      if (getReward) {
        SafeCallback(AdEvent::rewardvideo_finished);
        getReward = false;
      }
      // The next video is loaded whether or not this one was rewarded.
      rewardBasedVideo->LoadAd(CreateAdRequest(), idVideo);
    };
  }
  rewardBasedVideo->LoadAd(CreateAdRequest(), idVideo);
}

void AdAdmob::ShowBanner() {
  if (bannerLoaded && bannerView) bannerView->Show();
}

void AdAdmob::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdAdmob::ShowInterstitial() {
  if (IsInterstitialLoaded()) interstitial->Show();
}

void AdAdmob::ShowRewardedVideo() {
  if (IsVideoLoaded()) rewardBasedVideo->Show();
}

// The answer comes from the ad object itself, not from the interstitialLoaded flag. The null check
// also covers the time before the first request.
bool AdAdmob::IsInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

bool AdAdmob::IsVideoLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }
