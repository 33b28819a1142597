/*
 * Asks uname for the machine and system names, with fixed texts for when the call fails.
 */
#include "engine/core/SystemInfo.h"

#include <sys/utsname.h>

namespace engine {

std::string SystemInfo::DeviceModel() {
  utsname names{};
  if (uname(&names) != 0 || names.machine[0] == '\0') return "unknown device";
  return names.machine;
}

std::string SystemInfo::OperatingSystem() {
  utsname names{};
  if (uname(&names) != 0) return "unknown system";
  return std::string(names.sysname) + " " + names.release;
}

}  // namespace engine
