#pragma once

#include "services/RemoteConfig.h"

// The remote values of the platform's remote-settings service (on the desktop, the settings file).
class EngineRemoteConfig : public RemoteConfig {
 public:
  // Only the first call acts: listens for the service's updates and is ready at once, with
  // whatever the service holds now (maybe nothing, on a first run).
  void Init() override;
  bool Ready() override { return ready; }
  // Every lookup is logged with the key, the value and the ready flag.
  std::string GetValue(const std::string& key) override;

  bool inited = false;
  bool ready = false;
};
