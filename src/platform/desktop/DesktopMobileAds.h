#pragma once

#include <memory>
#include <string>

#include "platform/MobileAds.h"
#include "platform/desktop/AdPlaceholder.h"
#include "platform/desktop/StandInAds.h"

namespace platform {

// The desktop's first ad network: it loads, fails and shows like the real one and draws an
// honest placeholder. A banner shows itself as soon as it has loaded, as the network does.
class DesktopMobileAds : public MobileAds {
 public:
  explicit DesktopMobileAds(StandInAdSettings settings);
  ~DesktopMobileAds() override;

  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  RewardedVideo& SharedRewardedVideo() override;

  const StandInAdSettings& settings() const { return settings_; }

 private:
  StandInAdSettings settings_;
  std::unique_ptr<RewardedVideo> video_;
};

// Keeps the placeholder an ad shows, forgetting it when the scene takes it away.
class ShownPlaceholder {
 public:
  ~ShownPlaceholder() { Remove(); }
  AdPlaceholder* get() const { return shown_; }
  void Set(AdPlaceholder* shown);
  void Remove();

 private:
  AdPlaceholder* shown_ = nullptr;
};

}  // namespace platform
