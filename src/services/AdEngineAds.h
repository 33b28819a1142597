#pragma once

#include <string>

#include "services/AdBase.h"

// The second ad network, a video service addressed by placements: it loads them itself, so
// this adapter only initialises it and asks whether a placement is ready. It has no banners.
class AdEngineAds : public AdBase {
 public:
  std::string ToString() const override { return "engads"; }
  void OnInit() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  bool IsInterstitialLoaded() const override;
  bool IsVideoLoaded() const override;
};
