#include "services/EngineRemoteConfig.h"

#include "engine/core/Log.h"
#include "platform/RemoteSettings.h"

void EngineRemoteConfig::Init() {
  if (inited) return;
  inited = true;
  // Values that change later are read at the next start; the listener only says so. It holds
  // nothing of this object, so it may outlive it.
  if (platform::RemoteSettings* service = platform::RemoteSettings::Current())
    service->AddUpdatedListener([] { engine::Log("EngineRemoteConfig remote settings updated"); });
  ready = true;
}

std::string EngineRemoteConfig::GetValue(const std::string& key) {
  platform::RemoteSettings* service = platform::RemoteSettings::Current();
  std::string value = ready && service ? service->GetString(key) : std::string();
  engine::Log("EngineRemoteConfig GetValue key = " + key + ", value = " + engine::LoggedValue(value, 200) +
              ", ready = " + (ready ? "True" : "False"));
  return value;
}
