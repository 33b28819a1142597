/*
 * Starts the analytics SDK through its Java classes and forwards reports to it as static calls.
 * Init looks the classes up and starts the SDK; the report methods then all go through
 * ReportToAgent. umengClass doubles as the started flag: until Init sets it, reports are dropped
 * without a message.
 */
#include "services/UmengAnalytics.h"

#include "engine/core/Log.h"

namespace {

constexpr const char* kGameAgent = "com.umeng.analytics.game.UMGameAgent";
constexpr const char* kConfigure = "com.umeng.commonsdk.UMConfigure";
constexpr const char* kScenarioType = "com.umeng.analytics.MobclickAgent$EScenarioType";
constexpr int kDeviceTypePhone = 1;

// A bridge result of another kind than T gives a default T, so a failed lookup becomes an empty
// handle that the tests in Init can catch.
template <class T>
T Held(const platform::JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  return T{};
}

}  // namespace

void UmengAnalytics::Init() {
  platform::AndroidBridge* bridge = platform::AndroidBridge::Current();
  // umengClass is set only near the end of a successful start, so a repeated call stops here while
  // a failed start can be tried again.
  if (!bridge || umengClass) return;
  activity = bridge->CurrentActivity();
  context = Held<platform::JavaRef>(bridge->Call(activity, "getApplicationContext", {}));
  resources = Held<platform::JavaRef>(bridge->Call(context, "getResources", {}));
  const platform::JavaValue gameScenario = bridge->GetStatic(bridge->GetClass(kScenarioType), "E_UM_GAME");
  platform::JavaRef agent = bridge->GetClass(kGameAgent);
  if (!activity || !agent) {
    engine::LogWarning("UmengAnalytics: the analytics SDK is not in this build; nothing is reported");
    return;
  }
  bridge->CallStatic(agent, "setScenarioType", {activity, gameScenario});
  bridge->CallStatic(agent, "init", {activity});
  umConfigClass = bridge->GetClass(kConfigure);
  // The configuration class is optional: without it the agent still counts as started.
  if (umConfigClass) bridge->CallStatic(umConfigClass, "init", {activity, kDeviceTypePhone, std::string()});
  umengClass = agent;
  // A resume that arrived before umengClass was set has been dropped by ReportToAgent, so the
  // current period of play is opened here.
  bridge->CallStatic(umengClass, "onResume", {activity});
}

// Only once Init has found the SDK's agent class.
void UmengAnalytics::ReportToAgent(const std::string& method, std::vector<platform::JavaValue> args) {
  platform::AndroidBridge* bridge = platform::AndroidBridge::Current();
  if (bridge && umengClass) bridge->CallStatic(umengClass, method, args);
}

void UmengAnalytics::OnPause() { ReportToAgent("onPause", {activity}); }
void UmengAnalytics::OnResume() { ReportToAgent("onResume", {activity}); }
void UmengAnalytics::StartLevel(const std::string& level) { ReportToAgent("startLevel", {level}); }
void UmengAnalytics::FinishLevel(const std::string& level) { ReportToAgent("finishLevel", {level}); }
void UmengAnalytics::FailLevel(const std::string& level) { ReportToAgent("failLevel", {level}); }
void UmengAnalytics::OnEvent(const std::string& key, const std::string& value) {
  ReportToAgent("onEvent", {activity, key, value});
}

void UmengAnalytics::OnApplicationPause(bool paused) {
  if (paused) OnPause();
  else OnResume();
}
