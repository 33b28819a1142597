#pragma once

#include <filesystem>

#include "platform/desktop/NotificationRecorder.h"
#include "platform/desktop/RemoteSettingsFile.h"

namespace platform {

// The desktop's stand-ins for the outside services, installed while this lives (the program's
// run): nothing they are asked leaves the machine.
class DesktopServices {
 public:
  // `dataFolder`: the player's data folder, where the remote settings file lies.
  explicit DesktopServices(const std::filesystem::path& dataFolder);
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

 private:
  RemoteSettingsFile remoteSettings_;
  NotificationRecorder notifications_;
};

}  // namespace platform
