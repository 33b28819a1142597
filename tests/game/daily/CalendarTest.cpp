// The daily calendar: the month grid, which dates can be played, the selection, crowns and medals.
#include <string>
#include <vector>

#include "CalendarFixture.h"
#include "control/GameSetting.h"
#include "engine/data/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "platform/desktop/NotificationRecorder.h"
#include "services/AdConfig.h"
#include "services/NotificationManager.h"
#include "support/Installing.h"

namespace {

// Today 10 March 2026: March and February 2026 both start on a Sunday.
using MarchCalendar = CalendarFixture;

// Today 20 August 2026: August starts on a Saturday and has 31 days; July starts on a Wednesday.
class AugustCalendar : public CalendarFixture {
 public:
  AugustCalendar() : CalendarFixture({2026, 8, 20}) {}
};

// `first` is the index of the cell that holds day 1, counted from Sunday as 0, and `days` is the
// month's length. July 2026 starts on a Wednesday, so its 31 dates fill cells 3 to 33.
struct GridCase {
  const char* name;
  engine::Date today;
  bool previousMonth;
  int first, days;
};

class GridTest : public CalendarFixture, public ::testing::WithParamInterface<GridCase> {
 public:
  // The day comes from the parameter and has to reach the base constructor, because the clock is
  // set from it in SetUp.
  GridTest() : CalendarFixture(GetParam().today) {}
};

TEST_P(GridTest, FillsTheCellsFromTheFirstWeekdayOfTheMonth) {
  const GridCase& c = GetParam();
  Open();
  if (c.previousMonth) daily->OnPrvBtn();
  Step();
  // Six weeks of seven cells. Five would be too few for August 2026: it starts at cell 6 and ends
  // at cell 36.
  ASSERT_EQ(daily->dateList.size(), 42u);
  for (int i = 0; i < 42; ++i) {
    const UIDate* cell = daily->dateList[i];
    const bool inMonth = i >= c.first && i < c.first + c.days;
    ASSERT_EQ(Shown(cell), inMonth) << "cell " << i;
    if (inMonth) EXPECT_EQ(cell->day, i - c.first + 1) << "cell " << i;
    if (inMonth) EXPECT_EQ(cell->uiNumber->text(), std::to_string(cell->day)) << "cell " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Months, GridTest,
                         ::testing::Values(GridCase{"MarchStartsOnSunday", {2026, 3, 10}, false, 0, 31},
                                           GridCase{"FebruaryBeforeIt", {2026, 3, 10}, true, 0, 28},
                                           GridCase{"AugustStartsOnSaturday", {2026, 8, 20}, false, 6, 31},
                                           GridCase{"JulyBeforeIt", {2026, 8, 20}, true, 3, 31},
                                           GridCase{"DecemberOfTheYearBefore", {2027, 1, 5}, true, 2, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// With today at 20 August, the 21st is the nearest date that must refuse a tap. It stays visible
// without the playable mark, and tapping it leaves both the selection and the day title on the
// 20th.
TEST_F(AugustCalendar, FutureDatesShowButCannotBeTapped) {
  Open();
  UIDate* future = CellOf({2026, 8, 21});
  ASSERT_NE(future, nullptr) << "a future date of the month is not shown";
  EXPECT_FALSE(future->clickable);
  EXPECT_FALSE(Shown(future->uiBefore)) << "a future date wears the mark of a playable one";
  UIDate* past = CellOf({2026, 8, 3});
  EXPECT_TRUE(past->clickable);
  EXPECT_TRUE(Shown(past->uiBefore));

  TapObject(future->object());
  Step();
  EXPECT_EQ(daily->selectedDate, CellOf({2026, 8, 20})) << "a tap on a future date moved the selection";
  EXPECT_EQ(daily->uiDayTitle->text(), "August 20");
  TapObject(past->object());
  Step();
  EXPECT_EQ(daily->selectedDate, past);
  EXPECT_EQ(daily->uiDayTitle->text(), "August 3");
  // This icon frames the selected date rather than today's, so it has to leave the 20th once the
  // 3rd is chosen.
  EXPECT_FALSE(Shown(CellOf({2026, 8, 20})->uiTodayIcon)) << "the old selection still wears its frame";
}

// From August the calendar goes back one month and no further, so the previous button is gone in
// July while the next button shows. All of July is past, which makes each of its 31 dates
// playable.
TEST_F(AugustCalendar, EveryDateOfThePreviousMonthCanBeTapped) {
  Open();
  daily->OnPrvBtn();
  Step();
  EXPECT_FALSE(Shown(daily->uiPageButtonPrv));
  EXPECT_TRUE(Shown(daily->uiPageButtonNext));
  for (int day = 1; day <= 31; ++day) {
    UIDate* cell = CellOf({2026, 7, day});
    ASSERT_NE(cell, nullptr) << "July " << day;
    EXPECT_TRUE(cell->clickable) << "July " << day;
    EXPECT_TRUE(Shown(cell->uiBefore)) << "July " << day;
  }
  EXPECT_EQ(daily->selectedDate, CellOf({2026, 7, 31})) << "the latest unsolved date is not selected";
  // 20 July shares its day number with today, 20 August, so a mark placed by day number alone
  // would appear here.
  EXPECT_FALSE(Shown(CellOf({2026, 7, 20})->uiNewTipGo)) << "another month shows a new mark";
}

// The day before is solved and today is not, so today is selected and offers Play rather than
// Replay. State icon 0 stands for an unsolved date; the label text keeps its colour tags when
// read.
TEST_F(AugustCalendar, TodayUnsolvedIsSelectedMarkedNewAndOffersPlay) {
  Solve(2026, 8, 19);
  Open();
  UIDate* todayCell = CellOf(today);
  EXPECT_EQ(daily->selectedDate, todayCell);
  EXPECT_TRUE(Shown(todayCell->uiTodayIcon));
  EXPECT_TRUE(Shown(todayCell->uiNewTipGo));
  EXPECT_EQ(daily->uiDayState->text(), "[ff001e]unsolved[-]");
  EXPECT_TRUE(Shown(daily->uiPlayButton));
  EXPECT_FALSE(Shown(daily->uiReplayButton));
  EXPECT_TRUE(Shown(daily->uiDayStateIcon[0]));
}

// The search for an unsolved date runs backwards from today: the 20th and the 19th are solved, so
// it stops at the 18th.
TEST_F(AugustCalendar, TodaySolvedSelectsTheLatestUnsolvedDateBefore) {
  Solve(2026, 8, 20);
  Solve(2026, 8, 19);
  Open();
  EXPECT_EQ(daily->selectedDate, CellOf({2026, 8, 18}));
  EXPECT_FALSE(Shown(CellOf(today)->uiNewTipGo)) << "a solved today still says new";
  EXPECT_EQ(daily->uiDayTitle->text(), "August 18");

  TapObject(CellOf(today)->object());
  Step();
  EXPECT_EQ(daily->uiDayState->text(), "[17b146]solved[-]");
  EXPECT_TRUE(Shown(daily->uiReplayButton));
  EXPECT_FALSE(Shown(daily->uiPlayButton));
  // Both solved dates have the default score of 100, and a tie gives the platinum crown to the
  // earlier one. The 20th therefore shows icon 1, the plain crown, and the 19th icon 2.
  EXPECT_TRUE(Shown(daily->uiDayStateIcon[1])) << "a crowned date's state icon is not the crown";
  TapObject(CellOf({2026, 8, 19})->object());
  EXPECT_TRUE(Shown(daily->uiDayStateIcon[2])) << "the top date's state icon is not the platinum crown";
  EXPECT_FALSE(Shown(daily->uiDayStateIcon[1]));
}

// Solving 1 to 20 August is enough to leave nothing to select, since the later dates are still in
// the future. The day title then falls back to the month alone, and neither Play nor Replay is
// offered.
TEST_F(AugustCalendar, EveryDateSolvedLeavesNothingSelectedAndNoPlay) {
  daily->ShowMonthData(2026, 8);  // a selection from before, in a cell that the next month reuses
  ASSERT_NE(daily->selectedDate, nullptr);
  for (int day = 1; day <= 20; ++day) Solve(2026, 8, day);
  Open();
  Step();
  EXPECT_EQ(daily->selectedDate, nullptr);
  EXPECT_EQ(daily->uiDayTitle->text(), "August");
  EXPECT_EQ(daily->uiDayState->text(), "[17b146]solved[-]");
  EXPECT_FALSE(Shown(daily->uiPlayButton));
  EXPECT_FALSE(Shown(daily->uiReplayButton));
  for (const UIDate* cell : daily->dateList) EXPECT_FALSE(Shown(cell->uiTodayIcon)) << "cell " << cell->day;

  daily->OnPlayBtn();  // no date to play: the calendar stays and no game starts
  Step(60);
  EXPECT_TRUE(daily->IsShowing());
  EXPECT_EQ(control->gameType, GameControl::GameType::normal);

  daily->OnMedal0TipClick();
  Step();
  // Twenty dates are solved, but the tip for the first medal stops counting at its goal of 10.
  EXPECT_EQ(daily->uiMedalTipBoxProgress[0]->text(), "10 / 10");
}

// The 4th and the 8th tie at 700, so the earlier takes the platinum crown and the 8th a plain one.
// The 2nd, with 300, has a plain crown, and the unsolved 1st keeps its number; a crown of either
// kind replaces the number.
TEST_F(MarchCalendar, CrownsOnSolvedDatesAndThePlatinumCrownOnTheEarliestBest) {
  Solve(2026, 3, 2, 300);
  Solve(2026, 3, 4, 700);
  Solve(2026, 3, 8, 700);
  Open();
  struct Expect {
    int day;
    bool crown, platinum;
  };
  for (Expect e : {Expect{1, false, false}, Expect{2, true, false}, Expect{4, false, true}, Expect{8, true, false}}) {
    const UIDate* cell = CellOf({2026, 3, e.day});
    EXPECT_EQ(cell->IsShowCrown(), e.crown) << "March " << e.day;
    EXPECT_EQ(cell->IsShowPlatinumCrown(), e.platinum) << "March " << e.day;
    EXPECT_EQ(Shown(cell->uiNumber), !e.crown && !e.platinum) << "March " << e.day;
  }
  Solve(2026, 3, 9, 800);
  // The month is shown again so that the cells take up the new score. With 800 on the 9th, the 4th
  // drops from platinum to a plain crown.
  daily->ShowMonthData(2026, 3);
  EXPECT_TRUE(CellOf({2026, 3, 9})->IsShowPlatinumCrown()) << "a later, higher score does not take the platinum crown";
  EXPECT_TRUE(CellOf({2026, 3, 4})->IsShowCrown());
}

// The bar marks add up while the top medal is the highest one alone: 20 solved dates light marks 0
// and 1 but show medal 1 by itself.
struct MedalCase {
  const char* name;
  int solved;
  std::vector<bool> barMarks;
  int topMedal;  // -1: none
};

class MedalTest : public CalendarFixture, public ::testing::WithParamInterface<MedalCase> {};

TEST_P(MedalTest, BarMarksAndTopMedalFollowTheSolvedCount) {
  const MedalCase& c = GetParam();
  // February is used because today is 10 March: all its 28 dates are past, so even the full month
  // can be solved without future dates.
  for (int day = 1; day <= c.solved; ++day) Solve(2026, 2, day);
  Open();
  daily->OnPrvBtn();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Shown(daily->uiMedalBarIcon[i]), c.barMarks[i]) << "bar mark " << i;
    EXPECT_EQ(Shown(daily->uiMedalTopIcon[i]), i == c.topMedal) << "top medal " << i;
  }
  // The bar measures the share of the whole month, not the way to the next medal: 10 solved dates
  // give 10 / 28, about 0.36.
  EXPECT_FLOAT_EQ(daily->uiProgress->value(), c.solved / 28.f);
  EXPECT_EQ(daily->uiMonthWinTimes->text(), std::to_string(c.solved));
  EXPECT_EQ(daily->uiTotalDays->text(), "28");
}

INSTANTIATE_TEST_SUITE_P(February, MedalTest,
                         ::testing::Values(MedalCase{"Nine", 9, {false, false, false}, -1},
                                           MedalCase{"Ten", 10, {true, false, false}, 0},
                                           MedalCase{"Twenty", 20, {true, true, false}, 1},
                                           MedalCase{"EveryDate", 28, {true, true, true}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// `tip` is the medal's index. The third medal's goal is the length of the month, hence 28 for
// February, and the progress text is capped at the goal, so 25 solved dates read "20 / 20".
struct TipCase {
  const char* name;
  int solved, tip;
  const char* status;
  const char* progress;
};

class MedalTipTest : public CalendarFixture, public ::testing::WithParamInterface<TipCase> {};

TEST_P(MedalTipTest, ReadsTheMonthsProgressTowardTheMedal) {
  const TipCase& c = GetParam();
  for (int day = 1; day <= c.solved; ++day) Solve(2026, 2, day);
  Open();
  daily->OnPrvBtn();
  TapObject(*daily->uiMedalTipBoxParent[c.tip]);
  Step();
  // Opening one tip must leave the other two closed.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(daily->uiMedalTipBox[i]), i == c.tip) << "tip " << i;
  EXPECT_EQ(daily->uiMedalTipBoxStatus[c.tip]->text(), c.status);
  EXPECT_EQ(daily->uiMedalTipBoxProgress[c.tip]->text(), c.progress);

  TapObject(daily->uiTitle->object());  // the box's background, under the title
  EXPECT_FALSE(Shown(daily->uiMedalTipBox[c.tip])) << "a tap on the calendar's background leaves the tip open";
  // The tip is opened a second time because the background tap has just closed it; the last tap
  // checks the other way to close it, on the tip itself.
  TapObject(*daily->uiMedalTipBoxParent[c.tip]);
  Step();
  TapObject(*daily->uiMedalTipBox[c.tip]);
  EXPECT_FALSE(Shown(daily->uiMedalTipBox[c.tip])) << "a tap on the tip leaves it open";
}

INSTANTIATE_TEST_SUITE_P(February, MedalTipTest,
                         ::testing::Values(TipCase{"SevenOfTen", 7, 0, "[ff001e]unsolved[-]", "7 / 10"},
                                           TipCase{"TwentyOfTwenty", 20, 1, "[17b146]solved[-]", "20 / 20"},
                                           TipCase{"MoreThanTwenty", 25, 1, "[17b146]solved[-]", "20 / 20"},
                                           TipCase{"EveryDateOfFebruary", 28, 2, "[17b146]solved[-]", "28 / 28"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The language is set before the calendar opens. The second medal's tip must then give its task in
// German with the goal of 20 filled in.
TEST_F(MarchCalendar, MedalTipTellsTheTaskInTheLanguage) {
  engine::Localization::Main().SetLanguage("German");
  Open();
  daily->OnMedal1TipClick();
  Step();
  EXPECT_EQ(daily->uiMedalTipBoxText[1]->text(), "Löse 20 Challenges in diesem Monat");
}

// Follows the order after a tap on Play: the interstitial is asked for at once, the calendar
// closes, and then the table appears and the daily game starts with the tapped date, not today's.
TEST_F(MarchCalendar, PlayClosesTheCalendarThenShowsTheTableAndStartsTheSelectedDate) {
  std::vector<int> interstitials;
  control->showSmartInterstitial = [&](int played) { interstitials.push_back(played); };
  // The table is hidden first so that its return can be seen; were it already visible, the checks
  // before and after the closing could not differ.
  control->ShowTable(false);
  Open();
  TapObject(CellOf({2026, 3, 4})->object());
  Step();
  TapOn(daily->uiPlayButton);
  EXPECT_EQ(interstitials.size(), 1u) << "the interstitial is asked for at once";
  EXPECT_FALSE(control->uiTableGo->activeSelf()) << "the table showed before the calendar had closed";
  StepSeconds(0.5);
  EXPECT_FALSE(daily->IsShowing());
  EXPECT_TRUE(control->uiTableGo->activeSelf());
  EXPECT_EQ(control->gameType, GameControl::GameType::daily);
  EXPECT_EQ(control->gameDateTime, (engine::Date{2026, 3, 4}));
}

// A solved date offers Replay in place of Play, and it must start a daily game for that same date,
// 6 March, although a score is already stored for it.
TEST_F(MarchCalendar, ReplayStartsTheSolvedDateAgain) {
  Solve(2026, 3, 6, 500);
  Open();
  TapObject(CellOf({2026, 3, 6})->object());
  Step();
  ASSERT_TRUE(Shown(daily->uiReplayButton));
  TapOn(daily->uiReplayButton);
  StepSeconds(0.5);
  EXPECT_EQ(control->gameType, GameControl::GameType::daily);
  EXPECT_EQ(control->gameDateTime, (engine::Date{2026, 3, 6}));
}

// The box is the player's say over the reminders: off withdraws them, on schedules them again.
TEST_F(MarchCalendar, TheReminderBoxFollowsAndStoresTheNotifySetting) {
  // Declared before the object that receives its address, so it is destroyed after it.
  platform::NotificationRecorder notifications;
  const Installing<platform::LocalNotifications> installed(&notifications);
  AdConfig::Instance()->Init();
  NotificationManager::Instance()->Init();
  // The six reminders are counted after a frame has run, both here and when the box is turned on
  // again below. Turning it off is checked straight after the tap.
  Step();
  ASSERT_EQ(notifications.scheduled().size(), 6u);

  GameSetting& setting = *GameSetting::Instance();
  ASSERT_EQ(setting.notify, 1);
  Open();
  EXPECT_TRUE(daily->uiCheckToggle->value());
  TapObject(daily->uiCheckToggle->object());
  EXPECT_EQ(setting.notify, 0);
  // The default of -1 tells a missing entry from a stored 0, so the check fails if the tap changed
  // the setting in memory but did not write it.
  EXPECT_EQ(engine::PrefsStore::Current().GetInt("notify", -1), 0) << "the choice was not stored";
  EXPECT_TRUE(notifications.scheduled().empty()) << "reminders stayed after the player turned them off";
  TapObject(daily->uiCheckToggle->object());
  EXPECT_EQ(setting.notify, 1);
  EXPECT_EQ(engine::PrefsStore::Current().GetInt("notify", -1), 1);
  Step();
  EXPECT_EQ(notifications.scheduled().size(), 6u) << "turned on again, the reminders come back";
}

// The calendar is left on February and closed. Opening it again must not jump back to today's
// month, March: the shown month is read from the shared data and 28 February must have a visible
// cell.
TEST_F(MarchCalendar, ReopensOnTheMonthLastShown) {
  Open();
  daily->OnPrvBtn();
  daily->OnCloseBtn();
  StepSeconds(0.5);
  ASSERT_FALSE(daily->IsShowing());
  Open();
  EXPECT_EQ(DataDaily::Instance()->showingMonth, 2);
  EXPECT_TRUE(Shown(CellOf({2026, 2, 28})));
}

}  // namespace
