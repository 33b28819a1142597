/*
 * Schedules local reminders according to the player's notify setting and the remote "notification"
 * options. Init starts the service and then the Schedule routine, which waits for the
 * configuration and hands over to either the one-time or the daily method. A change of the setting
 * stops that routine and starts it again, so at most one is pending.
 */
#include "services/NotificationManager.h"

#include <limits>

#include "control/GameSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/AppInfo.h"
#include "services/AdConfig.h"
#include "services/VanteloUtils.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kDefaultDailyHour = 18;

bool NotifyOn() {
  GameSetting* setting = GameSetting::Instance();
  // A missing settings object counts as reminders switched off.
  return setting && setting->notify == 1;
}

platform::LocalNotifications::Notification Reminder(const std::string& text, int id,
                                                     const NotificationManager::UserData& userData) {
  return {platform::AppInfo::Get().productName, text, id, userData, 1};
}

}  // namespace

void NotificationManager::Init() {
  if (inited_) return;
  platform::LocalNotifications* service = platform::LocalNotifications::Current();
  if (!service || !service->Initialize(true, 0, false)) {
    engine::Log("NotificationManager init failed.");
    return;
  }
  // Set only after the service has started, so a call after a failed start tries again.
  inited_ = true;
  service->SetBadgeNumber(0);
  scheduling_ = StartRoutine(Schedule());
}

void NotificationManager::OnNotifySettingChanged() {
  // Before Init there is nothing to redo, because Schedule reads the setting itself when it first
  // runs.
  if (!inited_) return;
  // The old routine may still be waiting for the configuration; left running, it would schedule a
  // second time beside the new one.
  scheduling_.Stop();
  scheduling_ = StartRoutine(Schedule());
}

engine::Routine NotificationManager::Schedule() {
  if (!NotifyOn()) {
    if (platform::LocalNotifications* service = platform::LocalNotifications::Current()) service->CancelAll();
    co_return;
  }
  AdConfig* config = AdConfig::Instance();
  while (config && !config->ready) {
    co_await engine::Seconds{0.1};
    // Fetched again after each wait, since the instance may be gone by the time the routine
    // resumes.
    config = AdConfig::Instance();
  }
  if (!config) co_return;
  const OptionMap opts = config->GetOpts("notification");
  // 1, the default, means one-time reminders and 2 a daily one. 0 ends here, and other values
  // match neither branch below.
  const int type = AdConfig::GetOptAsInt(opts, "notify_type", 1);
  if (type == 0) co_return;

  UserData userData;
  const std::string imageUrl = AdConfig::GetOptAsString(opts, "img_url", "");
  if (!imageUrl.empty()) userData.emplace()["image_url"] = imageUrl;
  const std::string openUrl = AdConfig::GetOptAsString(opts, "open_url", "");
  if (!openUrl.empty()) {
    // Created only if the image address has not done so already; a second emplace would replace
    // the map and lose image_url.
    if (!userData) userData.emplace();
    (*userData)["open_url"] = openUrl;
  }
  SubscribeTopic(AdConfig::GetOptAsString(opts, "push_topic", ""));

  const std::string timeSpan = AdConfig::GetOptAsString(opts, "time_span", "");
  if (type == 2) SetRepeatNotification(timeSpan, userData);
  else if (type == 1) SetOneTimeNotification(timeSpan, userData);
}

const std::string& NotificationManager::PickText() const {
  return nofictionText[Vantelo::Utils::GetRandomInt(static_cast<int>(nofictionText.size()))];
}

void NotificationManager::SetOneTimeNotification(const std::string& timeSpan, const UserData& userData) {
  platform::LocalNotifications* service = platform::LocalNotifications::Current();
  if (!service) return;
  // Picked once before the loop, so the whole series carries the same text.
  const std::string& text = PickText();
  const auto hours = Vantelo::Utils::SplitStr(timeSpan.empty() ? notificationStr : timeSpan);
  for (const std::string& entry : *hours) {
    // Not a number, an hour already past, or one too far to count in seconds: no reminder.
    const int hour = Vantelo::Utils::ParserInt(entry, -1);
    // The upper limit is 2147483647 / 3600 = 596523 hours, the largest count whose seconds still
    // fit an int. An entry of 24 becomes 86400 seconds; 0 is accepted.
    if (hour < 0 || hour > std::numeric_limits<int>::max() / kSecondsPerHour) continue;
    service->ScheduleOnce(hour * kSecondsPerHour, Reminder(text, hour, userData));
  }
}

void NotificationManager::SetRepeatNotification(const std::string& timeSpan, const UserData& userData) {
  platform::LocalNotifications* service = platform::LocalNotifications::Current();
  if (!service) return;
  const std::string& text = PickText();
  engine::DateTime first = engine::Clock::LocalNow();
  if (!timeSpan.empty()) {
    // Only the first entry counts: "8,20" gives 8. One that is not a number gives 18.
    int hour = Vantelo::Utils::ParserInt(Vantelo::Utils::SplitStr(timeSpan)->front(), kDefaultDailyHour);
    // An hour outside the day, such as 24, becomes midnight.
    if (hour < 0 || hour > 23) hour = 0;
    first = {first.date, hour, 0, 0, 0};
  }
  // The first reminder is never today's: with "18", a start at 10:00 leads to 18:00 tomorrow, 32
  // hours later.
  first.date = first.date.AddDays(1);
  service->ScheduleRepeating(first, kSecondsPerDay, Reminder(text, 1, userData));
}
