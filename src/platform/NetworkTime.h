#pragma once

#include <cstdint>
#include <optional>

#include "platform/Installed.h"

namespace platform {

// The time a network time service reports, where the platform has one (none on the desktop).
class NetworkTime : public Installed<NetworkTime> {
 public:
  virtual ~NetworkTime() = default;
  // Unix time in milliseconds (UTC); none while the service has no answer.
  virtual std::optional<int64_t> UnixMilliseconds() = 0;
};

}  // namespace platform
