// GameControl: the start-of-day notice and the bottom bar's daily tip.
#include "control/GameControl.h"

#include "control/GameSetting.h"
#include "engine/core/Log.h"
#include "records/DataDaily.h"
#include "records/NtpClient.h"

// An empty stored date is set to today and saved first, so a first run answers false and its
// notice waits for another day.
bool GameControl::NeedShowDailyNotice() {
  GameSetting& setting = *GameSetting::Instance();
  const engine::Date today = NtpClient::Instance()->today();
  if (setting.lastDailyNotice.empty()) {
    setting.lastDailyNotice = today.ToMdy();
    setting.Save();
  }
  const auto last = engine::Date::ParseMdy(setting.lastDailyNotice);
  if (!last)
    engine::LogWarning("The date of the last daily notice is unreadable: " + setting.lastDailyNotice.substr(0, 40));
  // An unreadable date counts as not shown; ShowDailyNotice then replaces it with today's.
  return !last || *last != today;
}

void GameControl::ShowDailyNotice() {
  if (showDailyNotice) showDailyNotice();
  GameSetting& setting = *GameSetting::Instance();
  // Today is recorded even when no handler is set, so NeedShowDailyNotice stays false until the
  // date changes.
  setting.lastDailyNotice = NtpClient::Instance()->today().ToMdy();
  setting.Save();
}

void GameControl::ShowDailyBottomTip() {
  const engine::Date today = NtpClient::Instance()->today();
  const bool solved = DataDaily::Instance()->Solved(today.year, today.month, today.day);
  if (showDailyBottomTip) showDailyBottomTip(!solved);
}
