#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Callback.h"
#include "platform/Installed.h"

namespace platform {

// What the game asks of the first ad network's SDK: banners, interstitials and one shared
// rewarded-video object. Each ad reports through the callbacks its owner sets.

// An ad request: name/value extras ("npa" = "1" asks for non-personalised ads) and test devices.
struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
  std::vector<std::string> testDevices;
};

class AdRequestBuilder {
 public:
  AdRequestBuilder& AddExtra(std::string name, std::string value) {
    request_.extras.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  AdRequestBuilder& AddTestDevice(std::string deviceId) {
    request_.testDevices.push_back(std::move(deviceId));
    return *this;
  }
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

enum class AdPosition { Top, Bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  Callback<> onAdLoaded;
  Callback<std::string> onAdFailedToLoad;  // the SDK's message
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Destroy() = 0;

  Callback<> onAdLoaded;
  Callback<std::string> onAdFailedToLoad;
  Callback<> onAdOpening;
  Callback<> onAdClosed;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual void Show() = 0;
  virtual bool IsLoaded() const = 0;

  Callback<> onAdLoaded;
  Callback<std::string> onAdFailedToLoad;
  Callback<> onAdOpening;
  Callback<> onAdRewarded;
  Callback<> onAdClosed;
};

class MobileAds : public Installed<MobileAds> {
 public:
  virtual ~MobileAds() = default;
  // A banner of the standard size at the top or bottom of the screen.
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId,
                                                   AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  // The SDK's single rewarded-video object, shared by every caller.
  virtual RewardedVideo& SharedRewardedVideo() = 0;
};

}  // namespace platform
