/*
 * Starts the game scene with a chosen last-notice date and checks when the controller asks for the
 * daily notice and the tip mark. StartGame hooks two callbacks that count the notices and list the
 * tip values, then steps the first frame, in which the start-up calls arrive. The later tests
 * start at 23 o'clock and run an hour to cross midnight.
 */
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/PrefsStore.h"
#include "records/DataDaily.h"

namespace {

// The game scene started on a chosen date, with the notice and the tip mark watched from the
// controller's first frame.
class DailyNoticeTest : public RecordsFixture {
 protected:
  // The order matters: the stored date goes in before the scene loads, and the callbacks are set
  // before the first Step, or the start-up calls would be missed. An empty argument stores
  // nothing, as on a first run.
  void StartGame(const std::string& storedLastNotice) {
    if (!storedLastNotice.empty()) engine::PrefsStore::Current().SetString("lastDailyNotice", storedLastNotice);
    RegisterScenes();
    engine::SceneManager::Load(1);
    control = GameControl::gameControl;
    ASSERT_NE(control, nullptr);
    control->showDailyNotice = [this] { ++notices; };
    control->showDailyBottomTip = [this](bool show) { tips.push_back(show); };
    Step();
  }
  static std::string LastNotice() { return GameSetting::Instance()->lastDailyNotice; }

  GameControl* control = nullptr;
  int notices = 0;
  std::vector<bool> tips;
};

TEST_F(DailyNoticeTest, TheNoticeIsDueOnceForEachNewDateButNotOnTheFirstDay) {
  const struct {
    const char* name;
    std::string stored;
    int notices;
  } cases[] = {
      {"the first day the game runs", "", 0},
      {"started again the same day", "03/10/2026", 0},
      {"the next day", "03/09/2026", 1},
      {"a date after today (the clock set back)", "03/11/2026", 1},
      {"a date that does not read", "2026-3-9", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture quiet;
    StartGame(c.stored);
    // What counts is that the stored date differs from today, not that it is earlier: 03/11/2026
    // gives a notice as well.
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(LastNotice(), "03/10/2026");
    EXPECT_EQ(engine::PrefsStore::Current().GetString("lastDailyNotice"), "03/10/2026") << "saved";
    EXPECT_FALSE(control->NeedShowDailyNotice()) << "at most once a date";
    // Drops the stored date so the next row starts afresh; the counter belongs to the test object
    // and is reset by hand.
    Restart(true);
    notices = 0;
  }
}

TEST_F(DailyNoticeTest, TheTipMarksAnUnsolvedTodayAndFollowsMidnight) {
  SetClock(kToday, 23);
  StartGame("");
  EXPECT_EQ(tips, std::vector<bool>{true}) << "today unsolved at start";
  DataDaily::Instance()->SetTodayScore(2026, 3, 10, 900);
  control->ShowDailyBottomTip();
  EXPECT_EQ(tips.back(), false);
  DataDaily::Instance()->SetTodayScore(2026, 3, 11, 900);  // tomorrow, already played from the calendar
  // Emptied so that the comparison below sees only the calls made during the hour, which must be
  // exactly one.
  tips.clear();
  Run(3600);
  EXPECT_EQ(tips, std::vector<bool>{false}) << "asked again at midnight";
  EXPECT_TRUE(control->NeedShowDailyNotice()) << "a new date";
}

TEST_F(DailyNoticeTest, ADayChangeWhileRunningShowsTheTipForTheNewDate) {
  SetClock(kToday, 23);
  StartGame("");
  DataDaily::Instance()->SetTodayScore(2026, 3, 10, 900);
  control->ShowDailyBottomTip();
  Run(3600);
  // Only 10 March is solved, so a mark still judged by the old date would be false here.
  EXPECT_EQ(tips.back(), true) << "the new date is not solved yet";
}

}  // namespace
