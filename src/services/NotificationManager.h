#pragma once

#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "platform/LocalNotifications.h"
#include "platform/Singleton.h"

// Local reminders that call the player back: a series of one-time reminders some hours after
// the start, or one daily reminder at a fixed hour, as the remote "notification" options say.
// Started once per run by the ad start-up, after the analytics. The player's reminder box in
// the daily calendar (`notify`) rules over it: off, nothing is scheduled and what was is
// withdrawn; turned on again, the reminders are scheduled anew.
class NotificationManager : public platform::Singleton<NotificationManager> {
 public:
  using UserData = platform::LocalNotifications::UserData;

  // Starts the service, resets the badge and schedules once the configuration is ready; when
  // the service cannot start, logs "NotificationManager init failed." and does nothing more.
  // Later calls do nothing.
  void Init();
  // The `notify` setting changed: withdraws the reminders or schedules them again.
  void OnNotifySettingChanged();

  // One reminder per comma-separated hour of `timeSpan` (the default series when empty), id =
  // the hour, all with one text picked at random.
  void SetOneTimeNotification(const std::string& timeSpan, const UserData& userData);
  // One daily reminder, id 1: from tomorrow at the hour that `timeSpan` starts with, or from
  // exactly one day from now when it is empty.
  void SetRepeatNotification(const std::string& timeSpan, const UserData& userData);
  void SubscribeTopic(const std::string& topic) {}

  const std::array<std::string, 5> nofictionText = {
      "There is new game mode unlocked, come to play!", "I miss you so much. Please come back.",
      "Time to restart your daily challenge, good luck!", "Daily spin is ready! Good luck!",
      "Got tired? Now is the time to relax!"};
  const std::string notificationStr = "24,72,120,360,480,600";  // hours

 private:
  engine::Routine Schedule();
  const std::string& PickText() const;

  bool inited_ = false;  // the service started
  engine::RoutineHandle scheduling_;
};
