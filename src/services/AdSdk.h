#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/Callback.h"
#include "platform/MessageDefine.h"
#include "platform/Singleton.h"
#include "services/AdBase.h"

// The one place through which the game asks for ads. Once the configuration is read it creates
// one adapter per configured network and decides, for every request, whether an ad may show
// and which network shows it: the first that has one loaded, unless a later one has a strictly
// higher priority for that kind.
class AdSdk : public platform::Singleton<AdSdk> {
 public:
  static constexpr std::string_view MESSAGE_REWARDED_VIDEO_COMPLETE =
      platform::MessageDefine::MESSAGE_REWARDED_VIDEO_COMPLETE;

  std::vector<std::unique_ptr<AdBase>> adList;  // in the order of the configured providers
  AdBase* currentBanner = nullptr;
  engine::Object* canvasGo = nullptr;
  bool isAdInited = false;
  bool showBanner = true;
  platform::Callback<> rewardedVideoFinishCallback;

  // The first call starts the configuration wait; a later one moves every adapter under `go`.
  void Init(engine::Object* go);
  // The interstitial due after `times` games played over both draw modes.
  void ShowSmartInterstitial(int times);
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedVideo(platform::Callback<> videoFinishCallback);
  bool IsVideoReady();
  // Every adapter's event callback: handled one frame later.
  void OnAdEvent(AdBase* ad, AdBase::AdEvent adEvent);
  // Leaves the game running in the background (the back key on the plain table).
  void SentToBack();
  void DebugFunction();
  // Puts the best loaded banner on screen, when banners are allowed.
  void DoShowBanner();

  // Whether `url` may be opened by the forced redirect: an absolute http, https or market link.
  static bool IsRedirectTarget(const std::string& url);

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  enum class Kind { banner, interstitial, video };

  engine::Routine WaitForConfig();
  engine::Routine InitAds();
  engine::Routine HandleAdEvent(AdBase* ad, AdBase::AdEvent adEvent);
  engine::Routine ShowInterstitialNextFrame(AdBase* ad);
  void ForceRedirect();
  AdBase* Choose(Kind kind) const;
  // Banners and interstitials wait for a rating when the configuration says so.
  static bool WaitsForRating();
  static bool AdsClosed();
};
