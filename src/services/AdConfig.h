#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/Singleton.h"
#include "services/LocalConfig.h"
#include "services/OptionMap.h"
#include "services/RemoteConfig.h"

// The game's ad and app behaviour as the remote configuration steers it. Each remote key holds
// options "name=value;name=value"; `Init` reads the typed fields below once, and the ad
// adapters and the notifications read their own option groups through `GetOpts`. Before `ready`
// every field keeps its default: all flags off, so nothing that depends on them is allowed.
class AdConfig : public platform::Singleton<AdConfig> {
 public:
  // Called once by the ad start-up: sets the defaults, starts the remote source and reads it on
  // the background scheduler (at once when the source is ready at once). Later calls do nothing.
  void Init();

  // The parsed options of `key`; empty while the source is not ready.
  OptionMap GetOpts(const std::string& key) const;

  // "a=1;b=x": pieces split at ";", each at its first "=" (later ones stay in the value);
  // pieces without "=" or with an empty name are skipped; nothing is trimmed.
  static OptionMap ParserParams2Dict(std::string_view text);
  // The option as an integer; `defaultValue` when absent or not one.
  static int GetOptAsInt(const OptionMap& opts, std::string_view name, int defaultValue);
  static std::string GetOptAsString(const OptionMap& opts, std::string_view name, std::string defaultValue);

  std::vector<std::string> providers;  // configured ad networks, in the order of "ad_provider"
  bool adIsOpen = false;
  bool recommendIsOpen = false;
  bool adAfterRate = false;
  int rateInterval = 0;
  bool forceRedirect = false;
  std::string redirectUrl;
  int adResume = 0;  // read; nothing depends on it
  bool showBanner = false;
  bool showInterstitial = false;
  bool showRewardedVideo = false;
  int showInterstitialInterval = 0;
  bool ready = false;  // the typed fields have been read
  AdBannerPosition bannerPosition = LocalConfig::bannerPosition;
  std::unique_ptr<RemoteConfig> remoteConfig;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine OnInit();

  engine::RoutineHandle reading_;
};
