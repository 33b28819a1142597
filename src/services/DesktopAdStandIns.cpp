/*
 * Builds the desktop's ad networks from the remote options and registers them as the current ones
 * for as long as the object lives. ReadSettings turns the option texts into one settings value,
 * and is called once for each network.
 */
#include "services/DesktopAdStandIns.h"

#include <string>

#include "control/GameControl.h"
#include "control/Orientation.h"
#include "control/TableLayout.h"
#include "platform/RemoteSettings.h"
#include "platform/desktop/DesktopMobileAds.h"
#include "platform/desktop/DesktopVideoAds.h"
#include "services/AdConfig.h"

namespace {

platform::StandInAdSettings ReadSettings(const platform::RemoteSettings* remote) {
  platform::StandInAdSettings settings;
  // Without remote settings each lookup gives an empty text, so the defaults below apply.
  const auto value = [remote](const char* key) { return remote ? remote->GetString(key) : std::string(); };
  const OptionMap opts = AdConfig::ParserParams2Dict(value("desktop_ads"));
  // Milliseconds to seconds: 1500 gives 1.5. The divisor is a double, as an integer division would
  // cut that to 1.
  settings.loadSeconds = AdConfig::GetOptAsInt(opts, "load_ms", 1500) / 1000.0;
  settings.failFirstLoads = AdConfig::GetOptAsInt(opts, "fail_loads", 0);
  settings.videoSeconds = AdConfig::GetOptAsInt(opts, "video_seconds", 5);
  const OptionMap ids = AdConfig::ParserParams2Dict(value("engads_ids"));
  for (const char* placement : {"engads_i", "engads_v"}) {
    const std::string id = AdConfig::GetOptAsString(ids, placement, "");
    if (!id.empty()) settings.videoPlacements.push_back(id);
  }
  // The bar's strip, and a little more: the bottom bar's fold tab reaches just above its top.
  settings.edgeInset = [](platform::AdPosition edge) {
    constexpr float kClearance = 12;
    // The layout is looked up at each call, so the inset follows the table when it turns between
    // portrait and landscape.
    const TableLayout& layout =
        TableLayout::For(GameControl::TableIsPortrait() ? Orientation::portrait : Orientation::landscape);
    return (edge == platform::AdPosition::Top ? layout.topBarHeight : layout.bottomBarHeight) + kClearance;
  };
  return settings;
}

}  // namespace

DesktopAdStandIns::DesktopAdStandIns(const platform::RemoteSettings* settings)
    : mobileAds_(std::make_unique<platform::DesktopMobileAds>(ReadSettings(settings))),
      videoAds_(std::make_unique<platform::DesktopVideoAds>(ReadSettings(settings))) {
  platform::MobileAds::Install(mobileAds_.get());
  platform::VideoAds::Install(videoAds_.get());
}

DesktopAdStandIns::~DesktopAdStandIns() {
  // Withdrawn only if still the installed one, so a network installed later by others stays. This
  // runs before the members are destroyed, so the registration does not outlive the object it
  // points to.
  if (platform::MobileAds::Current() == mobileAds_.get()) platform::MobileAds::Install(nullptr);
  if (platform::VideoAds::Current() == videoAds_.get()) platform::VideoAds::Install(nullptr);
}
