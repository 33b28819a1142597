/*
 * Holds what the ad networks share: setup from AdConfig, delayed retries and reporting. Init
 * copies the display flags, resets the load state, reads priorities and ids, and then lets OnInit
 * send the first requests. The option names are built from ToString, so an adapter's name decides
 * which settings it gets.
 */
#include "services/AdBase.h"

#include <algorithm>
#include <utility>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "services/AdConfig.h"

void AdBase::Init(engine::Object* go, bool gdprState, EventCallback callback) {
  AdConfig& config = *AdConfig::Instance();
  showBanner = config.showBanner;
  showInterstitial = config.showInterstitial;
  showRewardedVideo = config.showRewardedVideo;
  bannerPosition = config.bannerPosition;

  eventCallback = std::move(callback);
  bannerLoaded = false;
  interstitialLoaded = false;
  gdprAgreeState = gdprState;
  bannerRetry = interstitialRetry = rewardVideoRetry = minRetryInterval;
  goParent = go;

  // Priorities and ids must be read before OnInit, which decides by the priorities and whose
  // requests need the ids.
  GetPriority();
  GetAdIds();
  OnInit();
}

void AdBase::GetPriority() {
  AdConfig& config = *AdConfig::Instance();
  const std::string name = ToString();
  // For an adapter named "admob", "admob_b=2" in "banner_opts" gives banner priority 2. A missing
  // option gives 0, which OnInit takes as a reason not to request that kind.
  priorityBanner = AdConfig::GetOptAsInt(config.GetOpts("banner_opts"), name + "_b", 0);
  priorityInterstitial = AdConfig::GetOptAsInt(config.GetOpts("interstitial_opts"), name + "_i", 0);
  priorityVideo = AdConfig::GetOptAsInt(config.GetOpts("video_opts"), name + "_v", 0);
  engine::Log("AdSdk GetPriority " + name + " priorityBanner = " + std::to_string(priorityBanner) +
              ", priorityInterstitial = " + std::to_string(priorityInterstitial) +
              ", priorityVideo = " + std::to_string(priorityVideo));
}

void AdBase::GetAdIds() {
  const std::string name = ToString();
  const auto ids = AdConfig::Instance()->GetOpts(name + "_ids");
  // With no options under the name, the ids keep their current values, which are empty on a new
  // adapter.
  if (ids.empty()) {
    engine::Log("AdSdk " + name + ", get ad ids failed.");
    return;
  }
  idBanner = AdConfig::GetOptAsString(ids, name + "_b", "");
  idInterstitail = AdConfig::GetOptAsString(ids, name + "_i", "");
  idVideo = AdConfig::GetOptAsString(ids, name + "_v", "");
  appKey = AdConfig::GetOptAsString(ids, "app_key", "");
}

void AdBase::OnInit() {
  engine::Log("AdSdk Init " + ToString() + " idInterstitail = " + idInterstitail + ", idVideo = " + idVideo +
              ", priorityInterstitial = " + std::to_string(priorityInterstitial) +
              ", priorityVideo = " + std::to_string(priorityVideo));
  // The flag and the priority must both allow a kind: a flag that is on with priority 0 requests
  // nothing.
  if (showBanner && priorityBanner > 0) RequestBanner();
  if (showInterstitial && priorityInterstitial > 0) RequestInterstitial();
  if (showRewardedVideo && priorityVideo > 0) RequestVideo();
}

void AdBase::DelayRetry(float& delayInterval, platform::Callback<> callback) {
  // The callback usually holds the adapter's `this`, so it may run only while the adapter lives.
  // The weak pointer expires together with `life_` and does not keep the adapter alive.
  engine::Background::After(delayInterval, [life = std::weak_ptr<int>(life_), callback = std::move(callback)] {
    if (!life.expired() && callback) callback();
  });
  // Doubled after scheduling, so this wait uses the old value and the next failure the new one.
  // From 40 the doubled 80 is cut to the default limit of 60.
  delayInterval = std::min(delayInterval * 2, maxRetryInterval);
}

void AdBase::SafeCallback(AdEvent adEvent) {
  // Without a callback the event is dropped.
  if (eventCallback) eventCallback(this, adEvent);
}

void AdBase::DebugLog(const std::string& text) const {
  if (debugLog) engine::Log("[AdBase " + ToString() + "] " + text);
}
