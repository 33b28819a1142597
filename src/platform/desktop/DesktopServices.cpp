#include "platform/desktop/DesktopServices.h"

namespace platform {

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder) : remoteSettings_(dataFolder) {
  RemoteSettings::Install(&remoteSettings_);
}

DesktopServices::~DesktopServices() {
  if (RemoteSettings::Current() == &remoteSettings_) RemoteSettings::Install(nullptr);
}

}  // namespace platform
