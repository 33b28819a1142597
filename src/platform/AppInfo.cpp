/*
 * Gathers the build's names and version with the device's model and system into one record.
 */
#include "platform/AppInfo.h"

#include "engine/core/SystemInfo.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {
namespace {

constexpr RuntimePlatform kPlatform =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // TARGET_OS_IPHONE is also set for iPads; a Mac falls through to Desktop.
    RuntimePlatform::IPhone;
#else
    RuntimePlatform::Desktop;
#endif

}  // namespace

const AppInfo& AppInfo::Get() {
  // Filled on the first call and kept, so later calls return the same object.
  static const AppInfo facts{TOLVAREN_PRODUCT_NAME,
                             TOLVAREN_PACKAGE_ID,
                             TOLVAREN_VERSION,
                             kPlatform,
                             engine::SystemInfo::DeviceModel(),
                             engine::SystemInfo::OperatingSystem()};
  return facts;
}

}  // namespace platform
