/*
 * Plays the ad network on the desktop with timed loads and placeholders. Each ad shares one base
 * that tracks its load, whether an ad is ready, and the placeholder on screen. A banner shows
 * itself when its load succeeds, whereas a full-screen ad waits for Show and uses up one load per
 * showing. The placeholder's callbacks are translated into the SDK-style ones that the game has
 * set.
 */
#include "platform/desktop/DesktopMobileAds.h"

#include <utility>

namespace platform {

void ShownPlaceholder::Set(AdPlaceholder* shown) {
  Remove();
  shown_ = shown;
  // Captures this holder's address, so the holder must stay where it is while a placeholder is
  // shown. The pointer is cleared when the UI destroys the placeholder by itself.
  if (shown_) shown_->onGone = [this] { shown_ = nullptr; };
}

void ShownPlaceholder::Remove() {
  if (!shown_) return;
  AdPlaceholder* shown = std::exchange(shown_, nullptr);
  // Detached first, so that the old placeholder's destruction cannot clear a newer one stored by
  // Set.
  shown->onGone = nullptr;
  shown->Remove();
}

namespace {

// What every stand-in ad keeps and does alike: its load, whether it has loaded, and the
// placeholder it shows.
template <class Ad>
class StandIn : public Ad {
 protected:
  explicit StandIn(const StandInAdSettings& settings) : settings_(settings), load_(settings) {}

  // On success the ad is loaded, `whenLoaded` runs and the game is told; a failure passes the
  // network's message on.
  void StartLoad(Callback<> whenLoaded = {}) {
    load_.Start(
        [this, whenLoaded = std::move(whenLoaded)] {
          // Set before whenLoaded runs, because the banner's Show does nothing until it is true.
          loaded_ = true;
          if (whenLoaded) whenLoaded();
          if (this->onAdLoaded) this->onAdLoaded();
        },
        [this](std::string message) {
          if (this->onAdFailedToLoad) this->onAdFailedToLoad(std::move(message));
        });
  }
  void Forget() {
    load_.Cancel();
    loaded_ = false;
    shown_.Remove();
  }
  // A full-screen ad's placeholder, once for each load; none while one shows or before a load.
  AdPlaceholder* OpenFullScreen(AdPlaceholder::Kind kind) {
    if (!loaded_ || shown_.get()) return nullptr;
    AdPlaceholder* ad = AdPlaceholder::Create(kind, settings_, AdPosition::Bottom);
    if (!ad) return nullptr;
    // Spent only once a placeholder exists; with no UI root the load remains available.
    loaded_ = false;
    shown_.Set(ad);
    return ad;
  }

  const StandInAdSettings& settings_;
  StandInLoad load_;
  bool loaded_ = false;
  ShownPlaceholder shown_;
};

class StandInBanner : public StandIn<BannerView> {
 public:
  StandInBanner(const StandInAdSettings& settings, AdPosition position) : StandIn(settings), position_(position) {}

  void LoadAd(const AdRequest&) override {
    // Unlike the full-screen ads, a banner keeps loaded_ during a reload, so the current strip can
    // stay up. A finished load also brings back a hidden banner.
    StartLoad([this] { Show(); });
  }
  void Show() override {
    if (!loaded_) return;
    if (!shown_.get()) shown_.Set(AdPlaceholder::Create(AdPlaceholder::Kind::Banner, settings_, position_));
    // Checked again because Create gives null without a UI root.
    if (shown_.get()) shown_.get()->object().SetActive(true);
  }
  void Hide() override {
    if (shown_.get()) shown_.get()->object().SetActive(false);
  }
  void Destroy() override { Forget(); }

 private:
  AdPosition position_;
};

class StandInInterstitial : public StandIn<InterstitialAd> {
 public:
  explicit StandInInterstitial(const StandInAdSettings& settings) : StandIn(settings) {}

  void LoadAd(const AdRequest&) override {
    // An earlier load no longer counts, so IsLoaded is false until the new one succeeds.
    loaded_ = false;
    StartLoad();
  }
  void Show() override {
    AdPlaceholder* ad = OpenFullScreen(AdPlaceholder::Kind::Interstitial);
    if (!ad) return;
    ad->onClosed = [this] {
      if (onAdClosed) onAdClosed();
    };
    if (onAdOpening) onAdOpening();
  }
  bool IsLoaded() const override { return loaded_; }
  void Destroy() override { Forget(); }
};

class StandInRewardedVideo : public StandIn<RewardedVideo> {
 public:
  explicit StandInRewardedVideo(const StandInAdSettings& settings) : StandIn(settings) {}

  void LoadAd(const AdRequest&, const std::string&) override {
    loaded_ = false;
    StartLoad();
  }
  void Show() override {
    AdPlaceholder* ad = OpenFullScreen(AdPlaceholder::Kind::RewardedVideo);
    if (!ad) return;
    // Watched to the end: rewarded, then closed. Closed early: only closed.
    ad->onCountdownEnd = [this] {
      if (onAdRewarded) onAdRewarded();
      if (onAdClosed) onAdClosed();
    };
    ad->onClosed = [this] {
      if (onAdClosed) onAdClosed();
    };
    if (onAdOpening) onAdOpening();
  }
  bool IsLoaded() const override { return loaded_; }
};

}  // namespace

DesktopMobileAds::DesktopMobileAds(StandInAdSettings settings)
    : settings_(std::move(settings)), video_(std::make_unique<StandInRewardedVideo>(settings_)) {}

DesktopMobileAds::~DesktopMobileAds() = default;

std::unique_ptr<BannerView> DesktopMobileAds::CreateBanner(const std::string&, AdPosition position) {
  // The banner keeps a reference to settings_, so this object must outlive it; the same holds for
  // interstitials.
  return std::make_unique<StandInBanner>(settings_, position);
}

std::unique_ptr<InterstitialAd> DesktopMobileAds::CreateInterstitial(const std::string&) {
  return std::make_unique<StandInInterstitial>(settings_);
}

RewardedVideo& DesktopMobileAds::SharedRewardedVideo() { return *video_; }

}  // namespace platform
