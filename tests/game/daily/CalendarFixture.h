/*
 * Sets up the game for calendar tests on a chosen day and gives them short ways to open the
 * calendar, store scores and find cells. The clock is fixed before the base set-up starts the game
 * and released after the base tear-down, so the running game sees one date throughout.
 */
#pragma once

#include "../dialogs/DialogFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Date.h"
#include "engine/core/Scene.h"
#include "records/DataDaily.h"
#include "records/UIDaily.h"
#include "records/UIDate.h"

// The game scene with the device clock at noon of `today`, and its portrait calendar.
class CalendarFixture : public DialogFixture {
 public:
  explicit CalendarFixture(engine::Date today = {2026, 3, 10}) : today(today) {}

  void SetUp() override {
    // The LL literals keep the sum in 64 bits: 25 days in milliseconds already overflow 32.
    engine::Clock::SetFixed((today.DaysSinceEpoch() * 86'400LL + 12 * 3'600LL) * 1000, 0);
    DialogFixture::SetUp();
    auto calendars = engine::SceneManager::FindAll<UIDaily>(true);
    ASSERT_EQ(calendars.size(), 2u) << "one calendar per display copy";
    daily = calendars[0];
  }
  void TearDown() override {
    DialogFixture::TearDown();
    engine::Clock::UseSystem();
  }

  void Open() {
    daily->Show(true, nullptr);
    Step();
  }
  static void Solve(int year, int month, int day, int score = 100) {
    DataDaily::Instance()->SetTodayScore(year, month, day, score);
  }
  // The shown cell of a date, or null.
  UIDate* CellOf(engine::Date date) const {
    for (UIDate* cell : daily->dateList)
      if (cell->Equal(date)) return cell;
    return nullptr;
  }
  int IndexOf(const UIDate* cell) const {
    for (int i = 0; i < static_cast<int>(daily->dateList.size()); ++i)
      if (daily->dateList[i] == cell) return i;
    return -1;
  }
  // False for null, and for an active object under an inactive parent.
  static bool Shown(const engine::Object* object) { return object && object->activeInHierarchy(); }
  template <class Widget>
  static bool Shown(const Widget* widget) {
    return widget && widget->object().activeInHierarchy();
  }

  engine::Date today;
  UIDaily* daily = nullptr;
};
