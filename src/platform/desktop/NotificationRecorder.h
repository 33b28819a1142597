#pragma once

#include <optional>
#include <vector>

#include "platform/LocalNotifications.h"

namespace platform {

// Local notifications on the desktop: what would be scheduled is kept and logged, nothing is
// shown. A notification scheduled again under an id already held replaces the earlier one.
class NotificationRecorder : public LocalNotifications {
 public:
  struct Scheduled {
    Notification notification;
    std::optional<int> delaySeconds;             // a one-time notification
    std::optional<engine::DateTime> firstTrigger;  // a repeating one, with its interval
    int intervalSeconds = 0;
  };

  bool Initialize(bool gameHandlesReceived, int firstId, bool autoIncrement) override;
  void SetBadgeNumber(int number) override { badgeNumber_ = number; }
  void ScheduleOnce(int delaySeconds, const Notification& notification) override;
  void ScheduleRepeating(const engine::DateTime& firstTrigger, int intervalSeconds,
                         const Notification& notification) override;
  void CancelAll() override;

  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  std::optional<int> badgeNumber() const { return badgeNumber_; }  // none until one is set
  bool refuseInitialize = false;  // a service that cannot start, for tests

 private:
  void Keep(Scheduled entry, const std::string& when);

  std::vector<Scheduled> scheduled_;
  std::optional<int> badgeNumber_;
};

}  // namespace platform
