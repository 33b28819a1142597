#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/VideoAds.h"
#include "platform/desktop/DesktopMobileAds.h"
#include "platform/desktop/StandInAds.h"

namespace platform {

// The desktop's second ad network: once initialised it loads its placements by itself (those
// the settings name at once, any other the first time it is asked about), shows one as an
// interstitial or a video with a countdown, and loads it again after it was shown. A failed
// load is tried again the next time the placement is asked about.
class DesktopVideoAds : public VideoAds {
 public:
  explicit DesktopVideoAds(StandInAdSettings settings);
  ~DesktopVideoAds() override;

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& appKey, bool testMode) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement) override;
  void Show(const std::string& placement, Callback<ShowResult> result) override;

 private:
  struct Placement {
    explicit Placement(const StandInAdSettings& settings) : load(settings) {}
    StandInLoad load;
    bool ready = false;
  };
  Placement& Find(const std::string& placement) const;
  void Load(const std::string& placement) const;
  // Takes a ready placement off the shelf and shows it; null when it was not ready.
  AdPlaceholder* ShowPlacement(const std::string& placement, AdPlaceholder::Kind kind);

  StandInAdSettings settings_;
  bool initialized_ = false;
  mutable std::map<std::string, std::unique_ptr<Placement>> placements_;
  ShownPlaceholder shown_;
};

}  // namespace platform
