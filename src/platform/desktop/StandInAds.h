#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/MobileAds.h"

namespace platform {

// How the desktop's stand-in ad networks behave; the desktop build reads it from the local
// remote settings, so a tester can watch loads fail and retry.
struct StandInAdSettings {
  double loadSeconds = 1.5;  // how long a load takes
  int failFirstLoads = 0;    // each ad's first loads that fail
  int videoSeconds = 5;      // a rewarded video's countdown
  // The video network's placements, loaded as soon as it is initialised.
  std::vector<std::string> videoPlacements;
  // UI units the game keeps for its own bars at an edge: a banner sits just inside them, so it
  // never covers the bars' buttons.
  std::function<float(AdPosition)> edgeInset;
};

// One ad's loading, as a network does it: a load ends after `loadSeconds` on the background
// clock, the first `failFirstLoads` of them failing. A new load or Cancel forgets the one
// under way.
class StandInLoad {
 public:
  explicit StandInLoad(const StandInAdSettings& settings) : settings_(settings) {}
  ~StandInLoad() { Cancel(); }
  StandInLoad(const StandInLoad&) = delete;
  StandInLoad& operator=(const StandInLoad&) = delete;

  void Start(Callback<> loaded, Callback<std::string> failed);
  void Cancel();
  bool pending() const { return pendingCall_ != 0; }
  int started() const { return started_; }

 private:
  const StandInAdSettings& settings_;
  int started_ = 0;
  int pendingCall_ = 0;
};

}  // namespace platform
