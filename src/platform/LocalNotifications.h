#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Date.h"
#include "platform/Installed.h"

namespace platform {

// What the game asks of the local-notification service.
class LocalNotifications : public Installed<LocalNotifications> {
 public:
  using UserData = std::optional<std::map<std::string, std::string>>;  // none, or key → value

  struct Notification {
    std::string title;
    std::string text;
    int id = 0;
    UserData userData;
    int badgeNumber = 0;
  };

  virtual ~LocalNotifications() = default;
  // `gameHandlesReceived`: the game, not the service, acts on a received notification;
  // ids start at `firstId` and are not incremented by the service when `autoIncrement` is off.
  virtual bool Initialize(bool gameHandlesReceived, int firstId, bool autoIncrement) = 0;
  virtual void SetBadgeNumber(int number) = 0;
  virtual void ScheduleOnce(int delaySeconds, const Notification& notification) = 0;
  // First shown at the local date and time `firstTrigger`, then every `intervalSeconds`.
  virtual void ScheduleRepeating(const engine::DateTime& firstTrigger, int intervalSeconds,
                                 const Notification& notification) = 0;
  // Withdraws every notification this game has scheduled.
  virtual void CancelAll() = 0;
};

}  // namespace platform
