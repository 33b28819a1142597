/*
 * Checks how the remote "notification" options turn into scheduled reminders. A test writes the
 * options to a settings file, starts the configuration and then the notification manager, steps
 * the headless game, and reads what the recorder collected. Options of type 1 give a series of
 * one-time reminders, type 2 gives one that repeats daily. The tests that loop over cases empty
 * the recorder and restart the game after each case, because all cases share one fixture.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../../engine/data/TempFolder.h"
#include "control/GameSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/desktop/NotificationRecorder.h"
#include "platform/desktop/RemoteSettingsFile.h"
#include "services/AdConfig.h"
#include "services/NotificationManager.h"
#include "support/HeadlessGame.h"
#include "support/Installing.h"

namespace {

using Scheduled = platform::NotificationRecorder::Scheduled;

// The day the fixed clock shows; the first triggers expected in OneDailyReminder all fall on the
// day after it.
constexpr engine::Date kToday{2026, 3, 10};

// The game at 09:30:15 local time on 10 March 2026, the remote "notification" options in the
// player's settings file, and the notifications recorded.
class NotificationTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }

  // Starts the configuration and the notifications the way the ad start-up does.
  void Start(std::optional<std::string> notificationOptions) {
    // Takes away the file of the previous case, so that nullopt means no file at all and not the
    // options used before.
    std::filesystem::remove(folder / platform::RemoteSettingsFile::kFileName);
    // All options travel as one string under one key, as in {"notification":"notify_type=1"}. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // store below is built on it.
    if (notificationOptions)
      std::ofstream(folder / platform::RemoteSettingsFile::kFileName)
          << engine::Json{{"notification", *notificationOptions}}.dump();
    // Replaces the store of the previous case with one built on the file just written.
    settings.emplace(folder.path());
    platform::RemoteSettings::Install(&*settings);
    // The configuration goes first, so the reminders find it ready;
    // SchedulingWaitsForTheConfiguration covers the other order.
    AdConfig::Instance()->Init();
    NotificationManager::Instance()->Init();
    game.Step(2);
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const Scheduled& s : notifications.scheduled()) ids.push_back(s.notification.id);
    return ids;
  }

  // Members are destroyed from last to first, so each Installing goes before the object it was
  // given, and the settings go before the folder they were read from. The time of day here is
  // 34215 seconds after midnight.
  engine::FixedClock clock{kToday.DaysSinceEpoch() * 86400 + 9 * 3600 + 30 * 60 + 15};
  HeadlessGame game;
  TempFolder folder;
  std::optional<platform::RemoteSettingsFile> settings;
  // Begins with nullptr because settings is still empty when the fixture is built; Start()
  // installs the real store.
  Installing<platform::RemoteSettings> remoteInstalled{nullptr};
  platform::NotificationRecorder notifications;
  Installing<platform::LocalNotifications> installed{&notifications};
};

// Accepts whichever of the manager's texts was used, so the tests do not depend on which one it
// is.
bool IsReminderText(const std::string& text) {
  const auto& texts = NotificationManager::Instance()->nofictionText;
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Without notify_type the reminders are one-time, and without time_span the six default hours
// apply. Entries may have blanks around them, so " 7 " counts as 7, while empty pieces and words
// are dropped. 600000 hours would be 2,160,000,000 seconds, more than a 32-bit int holds
// (2,147,483,647), so that entry is dropped too.
TEST_F(NotificationTest, OneTimeReminders) {
  const struct {
    const char* name;
    std::optional<std::string> options;
    std::vector<int> hours;
  } cases[] = {
      {"no notification key", std::nullopt, {24, 72, 120, 360, 480, 600}},
      {"type 1, no time_span", "notify_type=1", {24, 72, 120, 360, 480, 600}},
      {"entries that are not hours are skipped", "notify_type=1;time_span=6,x,30", {6, 30}},
      {"past or too far to count in seconds", "time_span=-5,600000,12, 7 ,,", {12, 7}},
      {"type 0", "notify_type=0;time_span=6", {}},
      {"an unknown type", "notify_type=3;time_span=6", {}},
  };
  for (const auto& c : cases) {
    Start(c.options);
    EXPECT_EQ(Ids(), c.hours) << c.name;
    EXPECT_EQ(notifications.badgeNumber(), 0) << c.name << ": the badge is reset at every start";
    for (const Scheduled& s : notifications.scheduled()) {
      // The id of a one-time reminder is its number of hours: id 6 must have a delay of 21600
      // seconds.
      EXPECT_EQ(s.delaySeconds, s.notification.id * 3600) << c.name;
      EXPECT_FALSE(s.firstTrigger) << c.name;
      EXPECT_EQ(s.notification.title, "Solitaire Tolvaren");
      EXPECT_TRUE(IsReminderText(s.notification.text)) << s.notification.text;
      EXPECT_EQ(s.notification.text, notifications.scheduled()[0].notification.text) << "one text for the series";
      EXPECT_EQ(s.notification.badgeNumber, 1);
      EXPECT_FALSE(s.notification.userData);
    }
    // The recorder belongs to the fixture and outlives the restart, so it is emptied by hand;
    // otherwise the next case could count these reminders as its own.
    notifications.CancelAll();
    game.Stop();
    game.Start();
  }
}

// With type 2 only the first entry of time_span matters, and it names an hour of the day. The
// first trigger is on the next day even if the hour is still to come today: at 09:30 the fallback
// of 18:00 gives 11 March, not 10 March. Without time_span the current time is kept to the second,
// hence 09:30:15.
TEST_F(NotificationTest, OneDailyReminder) {
  const struct {
    const char* name;
    std::string options;
    engine::DateTime first;
  } cases[] = {
      {"an hour past 23 counts as midnight", "notify_type=2;time_span=25", {{2026, 3, 11}, 0, 0, 0}},
      {"no time_span: one day from now", "notify_type=2", {{2026, 3, 11}, 9, 30, 15}},
      {"not an hour: 18:00", "notify_type=2;time_span=x", {{2026, 3, 11}, 18, 0, 0}},
      {"the first entry is the hour", "notify_type=2;time_span=7,20", {{2026, 3, 11}, 7, 0, 0}},
      {"a negative hour counts as midnight", "notify_type=2;time_span=-1", {{2026, 3, 11}, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Start(c.options);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(notifications.scheduled().size(), 1u) << c.name;
    const Scheduled& daily = notifications.scheduled()[0];
    EXPECT_EQ(daily.firstTrigger, c.first) << c.name;
    EXPECT_EQ(daily.intervalSeconds, 86400) << c.name;
    // The daily reminder has the fixed id 1, unlike the one-time ones, whose ids follow their
    // hours.
    EXPECT_EQ(daily.notification.id, 1);
    EXPECT_EQ(daily.notification.title, "Solitaire Tolvaren");
    EXPECT_TRUE(IsReminderText(daily.notification.text));
    EXPECT_EQ(daily.notification.badgeNumber, 1);
    notifications.CancelAll();
    game.Stop();
    game.Start();
  }
}

// The option img_url arrives under the key image_url, while open_url keeps its name. An empty
// value adds no key, and with neither key there is no user data rather than an empty map. The
// address in the first case contains "=" itself and must arrive whole.
TEST_F(NotificationTest, PictureAndLinkTravelAsUserData) {
  using Map = std::map<std::string, std::string>;
  const struct {
    std::string options;
    platform::LocalNotifications::UserData expected;
  } cases[] = {
      {"time_span=5;img_url=https://p/i.png;open_url=market://details?id=a", Map{{"image_url", "https://p/i.png"}, {"open_url", "market://details?id=a"}}},
      {"time_span=5;open_url=https://o", Map{{"open_url", "https://o"}}},
      {"time_span=5;img_url=https://p", Map{{"image_url", "https://p"}}},
      {"time_span=5;img_url=;open_url=", std::nullopt},
  };
  for (const auto& c : cases) {
    Start(c.options);
    ASSERT_EQ(notifications.scheduled().size(), 1u) << c.options;
    EXPECT_EQ(notifications.scheduled()[0].notification.userData, c.expected) << c.options;
    notifications.CancelAll();
    game.Stop();
    game.Start();
  }
}

// The reminders wait for the configuration, looking again every 0.1 s.
TEST_F(NotificationTest, SchedulingWaitsForTheConfiguration) {
  // Calls Init directly instead of the fixture's Start(), so the configuration is not up yet.
  NotificationManager::Instance()->Init();
  game.Step(30);
  EXPECT_TRUE(notifications.scheduled().empty());
  EXPECT_EQ(notifications.badgeNumber(), 0) << "the badge is reset before the wait";
  AdConfig::Instance()->Init();
  // Enough steps for the next look to come round; no options are installed, so the six default
  // hours are scheduled.
  game.Step(7);
  EXPECT_EQ(notifications.scheduled().size(), 6u);
}

TEST_F(NotificationTest, AServiceThatCannotStartSchedulesNothing) {
  notifications.refuseInitialize = true;
  // Capturing has to begin before Start(), which is where the failure is logged.
  engine::LogCapture log;
  Start(std::nullopt);
  EXPECT_TRUE(log.Contains("NotificationManager init failed."));
  EXPECT_TRUE(notifications.scheduled().empty());
  EXPECT_FALSE(notifications.badgeNumber());
  // The reminder box is on by default, so this change would schedule the series if the failed
  // start were forgotten.
  NotificationManager::Instance()->OnNotifySettingChanged();
  game.Step(2);
  EXPECT_TRUE(notifications.scheduled().empty());
}

// With the player's reminder box off, a start schedules nothing and withdraws what an earlier
// run left scheduled; the badge is still reset.
TEST_F(NotificationTest, TheReminderBoxOffWithdrawsEverything) {
  // Put straight into the recorder before Start(), so the manager finds a reminder it did not
  // schedule in this run.
  notifications.ScheduleOnce(3600, {"Solitaire Tolvaren", "left from the last run", 1, std::nullopt, 1});
  GameSetting::Instance()->notify = 0;
  Start(std::nullopt);
  EXPECT_TRUE(notifications.scheduled().empty());
  EXPECT_EQ(notifications.badgeNumber(), 0);

  GameSetting::Instance()->notify = 1;
  NotificationManager::Instance()->OnNotifySettingChanged();
  // Scheduling is given steps to run in; the withdrawal below is checked without one.
  game.Step(2);
  EXPECT_EQ(Ids(), (std::vector<int>{24, 72, 120, 360, 480, 600}));
  GameSetting::Instance()->notify = 0;
  NotificationManager::Instance()->OnNotifySettingChanged();
  EXPECT_TRUE(notifications.scheduled().empty()) << "withdrawn at once";
}

}  // namespace
