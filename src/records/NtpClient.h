#pragma once

#include <cstdint>

#include "engine/core/Date.h"
#include "platform/Singleton.h"

// The clock the daily challenges read "today" from: the network's time where the platform
// offers it, else the device's, as a local date and time. It reads the time when created, on
// resume, each time a screen asks (`Refresh`) and, once a second, to notice midnight; when the
// local date has changed it sends "DayChangedMessage", so records and marks that depend on
// today follow a game left open overnight.
class NtpClient : public platform::Singleton<NtpClient> {
 public:
  const engine::DateTime& now() const { return now_; }
  engine::Date today() const { return now_.date; }

  // Reads the time again; true, and the day-change message sent, when the local date changed.
  bool Refresh();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

 private:
  static engine::DateTime ReadNow();

  engine::DateTime now_;
  int64_t lastCheckSecond_ = 0;
};
