#pragma once

#include <string>
#include <vector>

#include "platform/AndroidBridge.h"
#include "platform/Singleton.h"

// The analytics SDK on Android, reached through the Android bridge: started once in its game
// scenario, told of every pause and resume (the player's periods of play), and offering level
// and event reports that nothing in the game sends. Where no bridge is installed (every platform
// but Android) each operation does nothing, so nothing leaves the machine.
class UmengAnalytics : public platform::Singleton<UmengAnalytics> {
 public:
  // Called once by the ad start-up, after the ads; a later call does nothing.
  void Init();

  void OnPause();
  void OnResume();
  void StartLevel(const std::string& level);
  void FinishLevel(const std::string& level);
  void FailLevel(const std::string& level);
  void OnEvent(const std::string& key, const std::string& value);

  // Handles of Java objects, set by Init; absent before it. The bridge hands out the engine's
  // running activity itself, so no handle of the engine's player class is kept.
  platform::JavaRef activity;
  platform::JavaRef context;
  platform::JavaRef resources;
  platform::JavaRef umengClass;
  platform::JavaRef umConfigClass;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  void ReportToAgent(const std::string& method, std::vector<platform::JavaValue> args);
};
