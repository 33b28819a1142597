#pragma once

#include <gtest/gtest.h>

#include <string>

#include "control/GameSaveData.h"
#include "engine/core/Clock.h"
#include "engine/core/Date.h"
#include "support/HeadlessGame.h"

// The engine on the headless backend with a store in memory and the device clock at a chosen
// local date (UTC, noon), for the stored records and the daily clock.
class RecordsFixture : public ::testing::Test, public HeadlessGame {
 public:
  static constexpr engine::Date kToday{2026, 3, 10};

  void SetUp() override {
    SetClock(kToday);
    Start();
  }
  void TearDown() override { engine::Clock::UseSystem(); }

  // Noon of `date`, local time = UTC.
  static void SetClock(engine::Date date, int hour = 12) {
    engine::Clock::SetFixed((date.DaysSinceEpoch() * 86'400LL + hour * 3'600LL) * 1000, 0);
  }
  // One-second frames over `seconds`, the device clock moving with them.
  void Run(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      engine::Clock::Advance(1000);
      Step(1, 1.0);
    }
  }

  // The engine shut down and started again, every manager forgotten, as a new run of the game;
  // with `freshStore` on an empty store too.
  void Restart(bool freshStore) {
    engine->Shutdown();
    ui.reset();
    engine.reset();
    platform::Singletons::ForgetAll();
    if (freshStore) engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
    Start();
  }

  static GameSaveData& Store() { return *GameSaveData::Instance(); }
  static std::string Stored(const std::string& key) { return Store().Load(key); }
  // What the store set aside as unreadable under `key` at the clock's present second.
  static std::string KeptAside(const std::string& key) {
    return Stored(key + ".unreadable-" + engine::Clock::LocalNow().ToStamp());
  }
};
