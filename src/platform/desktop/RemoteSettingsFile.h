#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/RemoteSettings.h"

namespace platform {

// The desktop's remote settings: the file "remote-settings.json" in the player's data folder, a
// JSON object of key → option string ({"app_opts": "ad_is_open=1;rate_interval=3"}), read once
// when this is made and ready at once. No file is an empty store; an unreadable or malformed one
// (not an object, or a value that is not a string) is empty too, with one warning. The same file
// can steer the desktop's ad stand-ins through keys of their own.
class RemoteSettingsFile : public RemoteSettings {
 public:
  static constexpr const char* kFileName = "remote-settings.json";

  explicit RemoteSettingsFile(const std::filesystem::path& dataFolder);

  bool Ready() const override { return true; }
  std::string GetString(const std::string& key) const override;
  // The file is read only at start, so the values never change and no listener is ever called.
  int AddUpdatedListener(Callback<> listener) override { return nextListenerId_++; }
  void RemoveUpdatedListener(int id) override {}

 private:
  std::map<std::string, std::string> values_;
  int nextListenerId_ = 1;
};

}  // namespace platform
