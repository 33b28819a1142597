/*
 * Puts the desktop's remote settings and notification recorder in the global slots on
 * construction, and on destruction empties a slot only if it still holds this object's own
 * service.
 */
#include "platform/desktop/DesktopServices.h"

namespace platform {

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder) : remoteSettings_(dataFolder) {
  RemoteSettings::Install(&remoteSettings_);
  LocalNotifications::Install(&notifications_);
}

DesktopServices::~DesktopServices() {
  if (RemoteSettings::Current() == &remoteSettings_) RemoteSettings::Install(nullptr);
  if (LocalNotifications::Current() == &notifications_) LocalNotifications::Install(nullptr);
}

}  // namespace platform
