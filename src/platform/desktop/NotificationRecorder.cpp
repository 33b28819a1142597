/*
 * Turns both schedule calls into a Scheduled entry, which Keep logs and stores by notification id
 * for callers to read back.
 */
#include "platform/desktop/NotificationRecorder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace platform {

bool NotificationRecorder::Initialize(bool gameHandlesReceived, int firstId, bool autoIncrement) {
  return !refuseInitialize;
}

void NotificationRecorder::ScheduleOnce(int delaySeconds, const Notification& notification) {
  // A one-time entry has a delay and no first trigger; a repeating one is the reverse, which is
  // how a reader tells them apart.
  Keep({notification, delaySeconds, std::nullopt, 0}, fmt::format("in {} s", delaySeconds));
}

void NotificationRecorder::ScheduleRepeating(const engine::DateTime& firstTrigger, int intervalSeconds,
                                             const Notification& notification) {
  Keep({notification, std::nullopt, firstTrigger, intervalSeconds},
       fmt::format("from {} {:02}:{:02}:{:02} every {} s", firstTrigger.date.ToYmd(), firstTrigger.hour,
                   firstTrigger.minute, firstTrigger.second, intervalSeconds));
}

void NotificationRecorder::CancelAll() {
  if (!scheduled_.empty()) engine::Log(fmt::format("Notifications: {} cancelled", scheduled_.size()));
  scheduled_.clear();
}

void NotificationRecorder::Keep(Scheduled entry, const std::string& when) {
  engine::Log(fmt::format("Notifications: #{} {}: {} - {}", entry.notification.id, when, entry.notification.title,
                          entry.notification.text));
  // A repeated id takes over the earlier entry's place, so the list keeps its order and one entry
  // per id. The return matters: entry has been moved from and must not be pushed as well.
  for (Scheduled& held : scheduled_)
    if (held.notification.id == entry.notification.id) {
      held = std::move(entry);
      return;
    }
  scheduled_.push_back(std::move(entry));
}

}  // namespace platform
