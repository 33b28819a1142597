#include "platform/desktop/DesktopMobileAds.h"

#include <utility>

namespace platform {

void ShownPlaceholder::Set(AdPlaceholder* shown) {
  Remove();
  shown_ = shown;
  if (shown_) shown_->onGone = [this] { shown_ = nullptr; };
}

void ShownPlaceholder::Remove() {
  if (!shown_) return;
  AdPlaceholder* shown = std::exchange(shown_, nullptr);
  shown->onGone = nullptr;
  shown->Remove();
}

namespace {

class StandInBanner : public BannerView {
 public:
  StandInBanner(const StandInAdSettings& settings, AdPosition position) : settings_(settings), position_(position), load_(settings) {}

  void LoadAd(const AdRequest&) override {
    load_.Start(
        [this] {
          loaded_ = true;
          Show();
          if (onAdLoaded) onAdLoaded();
        },
        [this](std::string message) {
          if (onAdFailedToLoad) onAdFailedToLoad(std::move(message));
        });
  }
  void Show() override {
    if (!loaded_) return;
    if (!shown_.get()) shown_.Set(AdPlaceholder::Create(AdPlaceholder::Kind::Banner, settings_, position_));
    if (shown_.get()) shown_.get()->object().SetActive(true);
  }
  void Hide() override {
    if (shown_.get()) shown_.get()->object().SetActive(false);
  }
  void Destroy() override {
    load_.Cancel();
    loaded_ = false;
    shown_.Remove();
  }

 private:
  const StandInAdSettings& settings_;
  AdPosition position_;
  StandInLoad load_;
  bool loaded_ = false;
  ShownPlaceholder shown_;
};

class StandInInterstitial : public InterstitialAd {
 public:
  explicit StandInInterstitial(const StandInAdSettings& settings) : settings_(settings), load_(settings) {}

  void LoadAd(const AdRequest&) override {
    loaded_ = false;
    load_.Start(
        [this] {
          loaded_ = true;
          if (onAdLoaded) onAdLoaded();
        },
        [this](std::string message) {
          if (onAdFailedToLoad) onAdFailedToLoad(std::move(message));
        });
  }
  void Show() override {
    if (!loaded_ || shown_.get()) return;
    AdPlaceholder* ad = AdPlaceholder::Create(AdPlaceholder::Kind::Interstitial, settings_, AdPosition::Bottom);
    if (!ad) return;
    loaded_ = false;  // an interstitial is shown once
    shown_.Set(ad);
    ad->onClosed = [this] {
      if (onAdClosed) onAdClosed();
    };
    if (onAdOpening) onAdOpening();
  }
  bool IsLoaded() const override { return loaded_; }
  void Destroy() override {
    load_.Cancel();
    loaded_ = false;
    shown_.Remove();
  }

 private:
  const StandInAdSettings& settings_;
  StandInLoad load_;
  bool loaded_ = false;
  ShownPlaceholder shown_;
};

class StandInRewardedVideo : public RewardedVideo {
 public:
  explicit StandInRewardedVideo(const StandInAdSettings& settings) : settings_(settings), load_(settings) {}

  void LoadAd(const AdRequest&, const std::string&) override {
    loaded_ = false;
    load_.Start(
        [this] {
          loaded_ = true;
          if (onAdLoaded) onAdLoaded();
        },
        [this](std::string message) {
          if (onAdFailedToLoad) onAdFailedToLoad(std::move(message));
        });
  }
  void Show() override {
    if (!loaded_ || shown_.get()) return;
    AdPlaceholder* ad = AdPlaceholder::Create(AdPlaceholder::Kind::RewardedVideo, settings_, AdPosition::Bottom);
    if (!ad) return;
    loaded_ = false;
    shown_.Set(ad);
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

 private:
  const StandInAdSettings& settings_;
  StandInLoad load_;
  bool loaded_ = false;
  ShownPlaceholder shown_;
};

}  // namespace

DesktopMobileAds::DesktopMobileAds(StandInAdSettings settings)
    : settings_(std::move(settings)), video_(std::make_unique<StandInRewardedVideo>(settings_)) {}

DesktopMobileAds::~DesktopMobileAds() = default;

std::unique_ptr<BannerView> DesktopMobileAds::CreateBanner(const std::string&, AdPosition position) {
  return std::make_unique<StandInBanner>(settings_, position);
}

std::unique_ptr<InterstitialAd> DesktopMobileAds::CreateInterstitial(const std::string&) {
  return std::make_unique<StandInInterstitial>(settings_);
}

RewardedVideo& DesktopMobileAds::SharedRewardedVideo() { return *video_; }

}  // namespace platform
