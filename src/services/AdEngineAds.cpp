/*
 * Connects a placement-based video service to the common adapter interface. OnInit starts the
 * service if needed and then runs the base setup. Readiness is asked from the service at each
 * call, so no loaded flags are kept here, and the show methods act only on a ready placement.
 */
#include "services/AdEngineAds.h"

#include <memory>

#include "platform/VideoAds.h"

using platform::VideoAds;

void AdEngineAds::OnInit() {
  VideoAds* service = VideoAds::Current();
  if (!service || !service->IsSupported()) {
    DebugLog("the video ad service is not supported here and cannot be initialised");
  } else if (service->IsInitialized()) {
    DebugLog("the video ad service is already initialised");
  } else if (!appKey.empty()) {
    // Reached only when the service is supported, not yet running and a key was configured. With
    // an empty key nothing is initialised and nothing is logged.
    service->Initialize(appKey, false);
  }
  // Runs in every case. The base requests do nothing for this adapter, which does not override
  // them.
  AdBase::OnInit();
}

bool AdEngineAds::IsInterstitialLoaded() const {
  VideoAds* service = VideoAds::Current();
  return service && !idInterstitail.empty() && service->IsReady(idInterstitail);
}

bool AdEngineAds::IsVideoLoaded() const {
  VideoAds* service = VideoAds::Current();
  return service && !idVideo.empty() && service->IsReady(idVideo);
}

void AdEngineAds::ShowInterstitial() {
  // The readiness check has already found the service present, so the pointer can be used
  // directly.
  if (IsInterstitialLoaded()) VideoAds::Current()->Show(idInterstitail);
}

void AdEngineAds::ShowRewardedVideo() {
  if (!IsVideoLoaded()) return;
  // The service may call back after this adapter is gone; the token tells.
  VideoAds::Current()->Show(idVideo, [this, life = std::weak_ptr<int>(life_)](VideoAds::ShowResult result) {
    // This must come first, because the branches below use `this`.
    if (life.expired()) return;
    switch (result) {
      case VideoAds::ShowResult::Finished:
        DebugLog("the video was watched to the end: the player gets the reward");
        SafeCallback(AdEvent::rewardvideo_finished);
        break;
      // A skipped video sends no event, so the facade hears nothing; only finishing or failing is
      // reported.
      case VideoAds::ShowResult::Skipped:
        DebugLog("the video was skipped: no reward");
        break;
      case VideoAds::ShowResult::Failed:
        DebugLog("the video failed to show");
        SafeCallback(AdEvent::rewardvideo_failed);
        break;
    }
  });
}
