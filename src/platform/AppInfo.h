#pragma once

#include <string>

namespace platform {

// Where the game runs: the phone systems, or a desktop (and a browser) through SDL.
enum class RuntimePlatform { Android, IPhone, Desktop };

// What the application and the device say of themselves, in one query: the build's product
// name, package id and version, and the machine's platform, model and system.
struct AppInfo {
  std::string productName;    // "Solitaire Tolvaren"
  std::string packageId;      // the store's identifier of the game
  std::string version;        // "1.10.014"
  RuntimePlatform platform = RuntimePlatform::Desktop;
  std::string deviceModel;    // a phone's model; "x86_64" on a desktop; never empty
  std::string systemVersion;  // "Android 14", "Linux 6.1.0-18-amd64"; never empty

  // Read once; the facts do not change while the game runs.
  static const AppInfo& Get();
};

}  // namespace platform
