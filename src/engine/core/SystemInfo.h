#pragma once

#include <string>

namespace engine {

// What the machine says of itself, for feedback mails: never empty.
struct SystemInfo {
  static std::string DeviceModel();       // "x86_64", a phone's model
  static std::string OperatingSystem();  // "Linux 6.1.0-18-amd64"
};

}  // namespace engine
