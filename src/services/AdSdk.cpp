/*
 * Waits for the remote configuration, creates the ad adapters it names, and answers the game's
 * requests for banners, interstitials and rewarded videos. A request first passes the
 * configuration's switches, then Choose picks an adapter from adList, and that adapter shows the
 * ad. Adapter events return through OnAdEvent and are handled a frame later, where a loaded
 * banner, a closed interstitial or a finished video leads to DoShowBanner. currentBanner,
 * showBanner and the stored video callback carry the state between these calls.
 */
#include "services/AdSdk.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "dialogs/GameRate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Url.h"
#include "platform/AndroidBridge.h"
#include "platform/Messenger.h"
#include "services/AdAdmob.h"
#include "services/AdConfig.h"
#include "services/AdEngineAds.h"
#include "services/VanteloUtils.h"

namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void AdSdk::Init(engine::Object* go) {
  // Stored before the early return, so a call made while the configuration is still awaited also
  // counts: InitAds reads canvasGo as it sets up each adapter.
  canvasGo = go;
  if (isAdInited) {
    engine::Log("AdSdk Already init ads!");
    for (auto& ad : adList) ad->ChangeParent(go);
    return;
  }
  // Set before the wait begins, so that a second call cannot start a second set of adapters.
  isAdInited = true;
  StartRoutine(WaitForConfig());
}

bool AdSdk::AdsClosed() {
  if (AdConfig::Instance()->adIsOpen) return false;
  engine::Log("AdSdk AdIsOpen = false");
  return true;
}

bool AdSdk::WaitsForRating() {
  // The rating is looked up on each request, so ads held back by it can show as soon as the player
  // has rated.
  return AdConfig::Instance()->adAfterRate && !GameRate::Instance()->rated();
}

engine::Routine AdSdk::WaitForConfig() {
  while (!AdConfig::Instance()->ready) co_await engine::Seconds{0.1};
  // Runs before the adIsOpen test, so the redirect applies even where ads are switched off.
  ForceRedirect();
  if (AdConfig::Instance()->adIsOpen) {
    engine::Log("AdSdk AdIsOpen = true");
    StartRoutine(InitAds());
  } else {
    engine::Log("AdSdk AdIsOpen = false");
  }
}

bool AdSdk::IsRedirectTarget(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || !Vantelo::Utils::IsAbsoluteUrl(url)) return false;
  std::string scheme = url.substr(0, colon);
  // "HTTPS" becomes "https" before the comparison. The lambda takes an unsigned char because
  // tolower is undefined for negative char values.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https" || scheme == "market";
}

// A page chosen by the remote configuration opens over the game, unless the app it names is
// already installed. Only a web or store link is ever opened.
void AdSdk::ForceRedirect() {
  const AdConfig& config = *AdConfig::Instance();
  if (!config.forceRedirect || config.redirectUrl.empty()) return;
  const std::string id = Vantelo::Utils::GetUrlParameter(config.redirectUrl, "id");
  if (Vantelo::Utils::IsAppInstalled(id)) return;
  const std::string target = engine::Url::Unescape(config.redirectUrl);
  // The check is made on the unescaped text, the same string that is opened below.
  if (!IsRedirectTarget(target)) {
    engine::LogWarning("AdSdk the redirect is not an absolute http, https or market link and is not opened: " +
                       target);
    return;
  }
  if (engine::Engine* engine = engine::Engine::current()) engine::Url::Open(engine->backend(), target);
}

engine::Routine AdSdk::InitAds() {
  const bool consent = true;
  // A copy, because the loop is suspended for a frame after each name and must not depend on the
  // configuration's own list staying unchanged meanwhile.
  const std::vector<std::string> providers = AdConfig::Instance()->providers;
  for (const std::string& name : providers) {
    engine::Log("AdSdk InitAds ad = " + name);
    std::unique_ptr<AdBase> ad;
    if (name == "admob") ad = std::make_unique<AdAdmob>();
    else if (name == "engads") ad = std::make_unique<AdEngineAds>();
    if (ad) {
      // The adapter joins adList only after its Init. An event raised during Init still finds it
      // there, since HandleAdEvent waits a frame before acting.
      ad->Init(canvasGo, consent, [this](AdBase* from, AdBase::AdEvent adEvent) { OnAdEvent(from, adEvent); });
      adList.push_back(std::move(ad));
    }
    co_await engine::NextFrame{};
  }
}

AdBase* AdSdk::Choose(Kind kind) const {
  AdBase* chosen = nullptr;
  // Has a meaning only once chosen is set: the first loaded network is taken whatever its
  // priority, even a negative one. With loaded priorities 2, 5, 5 the second network wins.
  int best = 0;
  for (const auto& ad : adList) {
    struct Offer {
      bool loaded;
      int priority;
      const char* what;
    };
    const Offer offer = kind == Kind::banner ? Offer{ad->IsBannerLoaded(), ad->priorityBanner,
                                                     ", IsBannerLoaded = true, BannerPriority = "}
                        : kind == Kind::interstitial
                            ? Offer{ad->IsInterstitialLoaded(), ad->priorityInterstitial,
                                    ", IsInterstitalLoaded = true, InterstitalPriority = "}
                            : Offer{ad->IsVideoLoaded(), ad->priorityVideo, ", IsVideoLoaded = true, VideoPriority = "};
    if (!offer.loaded) continue;
    engine::Log("AdSdk ad = " + ad->ToString() + offer.what + std::to_string(offer.priority));
    // Ties go to the network earlier in the provider list.
    if (!chosen || offer.priority > best) {
      chosen = ad.get();
      best = offer.priority;
    }
  }
  return chosen;
}

void AdSdk::DoShowBanner() {
  if (AdsClosed()) return;
  // Two separate switches: the configuration's showBanner permits banners at all, while this
  // class's own showBanner remembers whether the game last asked to show or hide them.
  if (!AdConfig::Instance()->showBanner || WaitsForRating() || !showBanner) return;
  AdBase* chosen = Choose(Kind::banner);
  if (!chosen) return;
  engine::Log("AdSdk Refresh banner!");
  const std::string current = currentBanner ? currentBanner->ToString() : "";
  // Networks are compared by name. If the same one is chosen again its banner is not hidden first,
  // only shown again; a different one replaces the old banner, so two are not left on screen
  // together.
  if (chosen->ToString() != current) {
    engine::Log("AdSdk Hide Current banner!");
    if (currentBanner) currentBanner->HideBanner();
    currentBanner = nullptr;
  }
  currentBanner = chosen;
  currentBanner->ShowBanner();
}

void AdSdk::ShowBanner() {
  showBanner = true;
  DoShowBanner();
}

void AdSdk::HideBanner() {
  // The flag keeps a later banner_loaded event or a return from the background from bringing the
  // banner back; it holds until ShowBanner.
  showBanner = false;
  if (currentBanner) currentBanner->HideBanner();
}

void AdSdk::ShowSmartInterstitial(int times) {
  if (AdsClosed()) return;
  const AdConfig& config = *AdConfig::Instance();
  if (!config.showInterstitial) return;
  const int interval = config.showInterstitialInterval;
  // With an interval of 3 the ad is due at 3, 6, 9 and also at 0. Testing the interval first
  // avoids a division by zero and makes zero or a negative value switch these ads off.
  const bool due = interval >= 1 && times % interval == 0;
  if (!due || WaitsForRating()) return;
  ShowInterstitial();
}

void AdSdk::ShowInterstitial() {
  if (AdsClosed()) return;
  if (!AdConfig::Instance()->showInterstitial || WaitsForRating()) return;
  // The adapter is chosen now but shown a frame later. The routine holds a plain pointer, so
  // adapters must stay in adList until it has run.
  if (AdBase* chosen = Choose(Kind::interstitial)) StartRoutine(ShowInterstitialNextFrame(chosen));
}

engine::Routine AdSdk::ShowInterstitialNextFrame(AdBase* ad) {
  co_await engine::NextFrame{};
  ad->ShowInterstitial();
}

// Unlike the other kinds, a video does not wait for the rating. When the method returns early the
// callback is dropped without being called, so a caller that needs an answer should ask
// IsVideoReady first.
void AdSdk::ShowRewardedVideo(platform::Callback<> videoFinishCallback) {
  if (AdsClosed()) return;
  if (!AdConfig::Instance()->showRewardedVideo) return;
  AdBase* chosen = Choose(Kind::video);
  if (!chosen) return;
  // Stored before the video starts, so that the finish event finds it. A new request replaces a
  // callback still waiting.
  rewardedVideoFinishCallback = std::move(videoFinishCallback);
  chosen->ShowRewardedVideo();
}

bool AdSdk::IsVideoReady() {
  if (AdsClosed()) return false;
  return std::any_of(adList.begin(), adList.end(), [](const auto& ad) { return ad->IsVideoLoaded(); });
}

void AdSdk::OnAdEvent(AdBase* ad, AdBase::AdEvent adEvent) { StartRoutine(HandleAdEvent(ad, adEvent)); }

engine::Routine AdSdk::HandleAdEvent(AdBase*, AdBase::AdEvent adEvent) {
  co_await engine::NextFrame{};
  switch (adEvent) {
    case AdBase::AdEvent::banner_loaded:
    case AdBase::AdEvent::interstitial_closed:
      DoShowBanner();
      break;
    case AdBase::AdEvent::rewardvideo_finished:
      if (rewardedVideoFinishCallback) {
        // Moved out and cleared before the call, so that a callback which requests another video
        // can store a new one without having it wiped afterwards.
        platform::Callback<> finished = std::move(rewardedVideoFinishCallback);
        rewardedVideoFinishCallback = nullptr;
        finished();
      } else {
        platform::Messenger::Broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
      }
      DoShowBanner();
      break;
    default:
      break;
  }
}

void AdSdk::OnApplicationPause(bool paused) {
  if (paused) {
    if (currentBanner) currentBanner->HideBanner();
    // Forgotten as well as hidden, so the return to the foreground chooses afresh among the
    // banners loaded by then.
    currentBanner = nullptr;
  } else {
    DoShowBanner();
  }
}

void AdSdk::SentToBack() {
  if (platform::AndroidBridge* bridge = platform::AndroidBridge::Current()) {
    // The argument true lets Android move the task back even if this activity is not its root.
    if (platform::JavaRef activity = bridge->CurrentActivity()) bridge->Call(activity, "moveTaskToBack", {true});
    return;
  }
  // The desktop's background is a minimised window.
  if (engine::Engine* engine = engine::Engine::current()) engine->backend().MoveToBackground();
}

void AdSdk::DebugFunction() {
  for (const auto& ad : adList)
    engine::Log("AdSdk ad = " + ad->ToString() + ", IsInterstitalLoaded = " + Flag(ad->IsInterstitialLoaded()) +
                ", IsVideoLoaded = " + Flag(ad->IsVideoLoaded()) + ", IsBannerLoaded = " + Flag(ad->IsBannerLoaded()));
}
