#pragma once

#include <memory>
#include <string>

#include "platform/Callback.h"
#include "services/LocalConfig.h"

namespace engine {
class Object;
}

// One ad network behind the interface the facade talks to: it reads its ids and priorities
// from the configuration, loads what it may show, retries failed loads with a growing delay,
// shows when asked and reports everything through one callback.
class AdBase {
 public:
  enum class AdEvent : int {
    banner_loaded = 0,
    banner_failed = 1,
    interstitial_loaded = 2,
    interstitial_failed = 3,
    interstitial_opened = 4,
    interstitial_closed = 5,
    rewardvideo_loaded = 6,
    rewardvideo_failed = 7,
    rewardvideo_opened = 8,
    rewardvideo_finished = 9,
    rewardvideo_closed = 10,
  };
  using EventCallback = platform::Callback<AdBase*, AdEvent>;

  virtual ~AdBase() = default;

  EventCallback eventCallback;  // the facade's OnAdEvent
  bool showBanner = false, showInterstitial = false, showRewardedVideo = false;
  AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
  int priorityBanner = 0, priorityInterstitial = 0, priorityVideo = 0;
  engine::Object* goParent = nullptr;
  std::string appKey, idBanner, idInterstitail, idVideo;
  bool bannerLoaded = false, interstitialLoaded = false;
  float maxRetryInterval = 60;
  float minRetryInterval = 5;
  float bannerRetry = 5, interstitialRetry = 5, rewardVideoRetry = 5;
  bool gdprAgreeState = true;
  int bannerSize = 50;
  bool debugLog = true;

  virtual std::string ToString() const { return "adbase"; }
  virtual void ChangeParent(engine::Object* go) { goParent = go; }
  // Reads the configuration (flags, priorities, ids), then OnInit.
  virtual void Init(engine::Object* go, bool gdprState, EventCallback callback);
  // Requests each kind this network may show and has a priority for.
  virtual void OnInit();
  // Calls `callback` after `delayInterval` seconds on the background clock, then doubles the
  // delay up to `maxRetryInterval`.
  virtual void DelayRetry(float& delayInterval, platform::Callback<> callback);
  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestVideo() {}
  virtual void AddTestDevice(const std::string& deviceId) {}
  virtual void SplashScreen() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowInterstitial() {}
  virtual void ShowRewardedVideo() {}
  virtual bool IsBannerLoaded() const { return false; }
  virtual bool IsInterstitialLoaded() const { return false; }
  virtual bool IsVideoLoaded() const { return false; }
  virtual void OnPause(bool isPaused) {}
  virtual void SetSound(bool isOn) {}

  void GetPriority();
  void GetAdIds();
  void SafeCallback(AdEvent adEvent);
  void DebugLog(const std::string& text) const;

 protected:
  AdBase() = default;

  // Retries still waiting when the adapter goes away find it gone and do nothing.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
