#pragma once

#include <memory>

namespace platform {
class DesktopMobileAds;
class DesktopVideoAds;
class RemoteSettings;
}  // namespace platform

// The desktop's two stand-in ad networks, installed while this lives. They are set up from the
// remote settings' "desktop_ads" options (load_ms, fail_loads, video_seconds); the video
// network knows the placements "engads_ids" names, as a network's own account would, and a
// banner keeps clear of the game's bars.
class DesktopAdStandIns {
 public:
  explicit DesktopAdStandIns(const platform::RemoteSettings* settings);
  ~DesktopAdStandIns();
  DesktopAdStandIns(const DesktopAdStandIns&) = delete;
  DesktopAdStandIns& operator=(const DesktopAdStandIns&) = delete;

 private:
  std::unique_ptr<platform::DesktopMobileAds> mobileAds_;
  std::unique_ptr<platform::DesktopVideoAds> videoAds_;
};
