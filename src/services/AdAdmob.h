#pragma once

#include <memory>
#include <string>

#include "platform/MobileAds.h"
#include "services/AdBase.h"

// The first ad network: banners, interstitials and the shared rewarded video. A shown
// interstitial or video loads again on the same object as soon as it closes (the Android way);
// a failed load is tried again after the kind's retry delay.
class AdAdmob : public AdBase {
 public:
  ~AdAdmob() override;

  std::unique_ptr<platform::BannerView> bannerView;
  std::unique_ptr<platform::InterstitialAd> interstitial;
  platform::RewardedVideo* rewardBasedVideo = nullptr;
  bool getReward = false;
  std::string testDeviceId;

  std::string ToString() const override { return "admob"; }
  void RequestBanner() override;
  void RequestInterstitial() override;
  void RequestVideo() override;
  void AddTestDevice(const std::string& deviceId) override { testDeviceId = deviceId; }
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  bool IsBannerLoaded() const override { return bannerLoaded; }
  bool IsInterstitialLoaded() const override;
  bool IsVideoLoaded() const override;

  // A new request: non-personalised without the player's consent, with the test device if any.
  platform::AdRequest CreateAdRequest() const;

 private:
  double bannerRequestTime_ = 0, interstitialRequestTime_ = 0, videoRequestTime_ = 0;
};
