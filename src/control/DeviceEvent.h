#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "platform/Callback.h"

// Watches the device's orientation and reports each turn to one callback. Lying flat or an
// unknown reading is no turn. On the desktop the device's orientation is the window's shape.
class DeviceEvent : public engine::Component {
 public:
  static constexpr double CheckDelay = 0.15;  // seconds between two readings

  bool isAlive = true;  // cleared when the watcher is destroyed; its routine stops with it

  // Records the orientation now and starts watching; `lockChange` pauses the reports.
  void Init(platform::Callback<engine::DeviceOrientation> callback, bool lockChange);
  void SetCallback(platform::Callback<engine::DeviceOrientation> callback) { callback_ = std::move(callback); }
  void SetLocked(bool lockChange) { lockChange_ = lockChange; }

 protected:
  void OnDestroy() override { isAlive = false; }

 private:
  engine::Routine Watch();

  platform::Callback<engine::DeviceOrientation> callback_;
  bool lockChange_ = false;
  engine::DeviceOrientation recorded_ = engine::DeviceOrientation::Unknown;
  engine::RoutineHandle watch_;
};
