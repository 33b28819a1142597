// The calendar's award animations, its help pages, the back key and the start-of-day notice.
#include <string>

#include "CalendarFixture.h"
#include "control/Orientation.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/UIDaily30GetCrown.h"
#include "records/UIDaily30GetMedal.h"
#include "records/UIDailyInfo.h"
#include "records/UIDailyNotice.h"

namespace {

// Today 10 March 2026.
using AwardTest = CalendarFixture;

// Today's 900 beats the 300 of 2 March, so the award is a top score and must land as the platinum
// crown. The win is stored before the animation starts, yet the cell has to hide its crown and
// keep its number until the overlay has ended.
TEST_F(AwardTest, CrownOverlayThenThePlatinumCrownLandsOnTheDateOfItsMonth) {
  Solve(2026, 3, 2, 300);
  const DailyWinAward award = DataDaily::Instance()->RecordDailyWin(today, 900);
  ASSERT_EQ(award.kind, DailyWinAward::Kind::crown);
  ASSERT_TRUE(award.isTopScore);
  Open();
  daily->OnPrvBtn();  // left on the month before: the award brings back the win's month
  daily->OnCloseBtn();
  StepSeconds(0.5);

  // Counts runs of the close callback. It must stay 0 through the whole animation and become 1
  // when the calendar itself closes.
  int closed = 0;
  daily->ShowUIDailyWinCrownAni(today, true, [&] { ++closed; });
  Step();
  UIDate* cell = CellOf(today);
  ASSERT_NE(cell, nullptr) << "the win's month is not shown";
  EXPECT_FALSE(cell->IsShowPlatinumCrown()) << "the crown is there before it is awarded";
  EXPECT_FALSE(cell->IsShowCrown());
  EXPECT_TRUE(Shown(cell->uiNumber));
  EXPECT_TRUE(Shown(daily->uiGetCrown));
  EXPECT_TRUE(daily->uiGetCrown->ani->isPlaying(UIDaily30GetCrown::kClip));

  // Three seconds outlast the overlay; the extra frames let the cell's own clip begin without
  // finishing, so its scale can be caught on the way down.
  StepSeconds(3);
  Step(3);
  EXPECT_FALSE(Shown(daily->uiGetCrown)) << "the overlay stays over the calendar";
  EXPECT_TRUE(cell->IsShowPlatinumCrown());
  EXPECT_FALSE(Shown(cell->uiNumber));
  ASSERT_TRUE(cell->ani->isPlaying(UIDate::kPlatinumCrownClip));
  // Two samples six frames apart: the crown starts larger than its resting size and shrinks
  // towards 1, so the earlier scale must be the greater and the later one still above 1.
  const float early = cell->uiIconPlatinumCrown->localScale.x;
  Step(6);
  const float later = cell->uiIconPlatinumCrown->localScale.x;
  EXPECT_GT(early, later) << "the crown does not drop onto its date";
  EXPECT_GT(later, 1.f);

  StepSeconds(1);
  EXPECT_TRUE(cell->IsShowPlatinumCrown());
  EXPECT_NEAR(cell->uiIconPlatinumCrown->localScale.x, 1.f, 1e-4);
  EXPECT_TRUE(CellOf({2026, 3, 2})->IsShowCrown());
  EXPECT_EQ(daily->uiAllWinTimes->text(), "2");
  EXPECT_EQ(closed, 0);
  daily->OnCloseBtn();
  StepSeconds(0.5);
  EXPECT_EQ(closed, 1) << "the bar's callback did not run when the calendar closed";
}

// Here the earlier date holds the best score, 900 against 300, so today gets the plain crown and
// the cell must play the plain clip, not the platinum one.
TEST_F(AwardTest, PlainCrownLandsWithItsOwnClip) {
  Solve(2026, 3, 2, 900);
  DataDaily::Instance()->RecordDailyWin(today, 300);
  daily->ShowUIDailyWinCrownAni(today, false, nullptr);
  StepSeconds(3);
  Step(2);
  UIDate* cell = CellOf(today);
  EXPECT_TRUE(cell->ani->isPlaying(UIDate::kCrownClip));
  EXPECT_TRUE(cell->IsShowCrown());
  EXPECT_FALSE(cell->IsShowPlatinumCrown());
}

// The number of solved dates and the index of the medal it earns: 10 gives 0, 20 gives 1 and the
// full 31 days of March give 2.
struct MedalAward {
  const char* name;
  int days, index;
};

class MedalAwardTest : public CalendarFixture, public ::testing::WithParamInterface<MedalAward> {};

TEST_P(MedalAwardTest, OverlayShowsTheEarnedMedalThenItTakesTheTop) {
  const MedalAward& c = GetParam();
  // The dates are stored before the animation is asked for, so the month's count already earns the
  // medal while the top icons must still hide it.
  for (int day = 1; day <= c.days; ++day) Solve(2026, 3, day);
  daily->ShowUIDailyWinMedalAni(c.days, nullptr);
  Step();
  // Before the overlay ends no top medal shows, not even a lower one that the count has passed:
  // with 20 dates, medals 0 and 1 are both hidden at the top and the overlay shows medal 1 alone.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Shown(daily->uiMedalTopIcon[i])) << "top medal " << i << " shows before the award";
    EXPECT_EQ(Shown(daily->uiGetMedal->uiMedals[i]), i == c.index) << "overlay medal " << i;
  }
  EXPECT_TRUE(Shown(daily->uiGetMedal));

  StepSeconds(3);
  Step(2);
  EXPECT_FALSE(Shown(daily->uiGetMedal));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(daily->uiMedalTopIcon[i]), i == c.index) << "top medal " << i;
  EXPECT_TRUE(daily->aniMedalIcon->isPlaying(UIDaily::kMedalClip));

  // After another second the clip has stopped, and the medal must stay visible without it.
  StepSeconds(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(daily->uiMedalTopIcon[i]), i == c.index) << "top medal " << i;
  EXPECT_FALSE(daily->aniMedalIcon->isPlaying());
}

// Up to today, 10 March: 10 dates; the whole of March is stored ahead to reach 20 and 31.
INSTANTIATE_TEST_SUITE_P(March, MedalAwardTest,
                         ::testing::Values(MedalAward{"Ten", 10, 0}, MedalAward{"Twenty", 20, 1},
                                           MedalAward{"EveryDate", 31, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each press of the back key closes one layer: the first takes the help and leaves the calendar,
// the second takes the calendar. The half second after each press lets the closing animation
// finish before the state is read.
TEST_F(AwardTest, TheRankButtonOpensTheCalendarAndTheBackKeyClosesItsHelpFirst) {
  UIBottom* bar = UIControl::uiControl->uiBottom[0];
  ASSERT_EQ(bar->uiDaily, daily) << "the bar's rank button does not reach the calendar";
  TapOn(bar->uiRankBtn);
  ASSERT_TRUE(daily->IsShowing());
  TapOn(daily->uiInfoButton);
  ASSERT_TRUE(daily->uiDailyInfo->IsShowing());
  backend.PressBack();
  StepSeconds(0.5);
  EXPECT_FALSE(daily->uiDailyInfo->IsShowing());
  EXPECT_TRUE(daily->IsShowing()) << "the back key closed the calendar under its help";
  backend.PressBack();
  StepSeconds(0.5);
  EXPECT_FALSE(daily->IsShowing());
}

// The scene holds two calendars, one per display copy; index 0 is the portrait one and index 1 the
// other. The month is turned back from March to February first, so the title shows that the switch
// carries the month along as well as the open dialogs.
TEST_F(AwardTest, ADisplaySwitchMovesTheOpenCalendarAndItsHelpToTheOtherCopy) {
  UIDaily* wide = engine::SceneManager::FindAll<UIDaily>(true)[1];
  Open();
  daily->OnPrvBtn();
  TapOn(daily->uiInfoButton);
  UIControl::uiControl->HideAndShowDialogs(Orientation::portrait, Orientation::landscape);
  Step();
  EXPECT_FALSE(daily->IsShowing());
  EXPECT_FALSE(daily->uiDailyInfo->IsShowing());
  ASSERT_TRUE(wide->IsShowing());
  EXPECT_TRUE(wide->uiDailyInfo->IsShowing()) << "the help was lost in the switch";
  EXPECT_EQ(wide->uiTitle->text(), "February") << "the other copy opened on another month";
}

TEST_F(AwardTest, HelpPagesTurnRoundAndKeepTheirPlace) {
  Open();
  UIDailyInfo& info = *daily->uiDailyInfo;
  TapOn(daily->uiInfoButton);
  // Gives the index of the active page, or -1 when none or more than one is active, so two
  // overlapping pages fail the test as surely as a wrong one.
  auto shownPage = [&] {
    int shown = -1, count = 0;
    for (int i = 0; i < static_cast<int>(info.uiPageList.size()); ++i)
      if (info.uiPageList[i]->activeSelf()) shown = i, ++count;
    return count == 1 ? shown : -1;
  };
  ASSERT_EQ(info.uiPageList.size(), 3u);
  EXPECT_EQ(shownPage(), 0);
  TapOn(info.uiPagePrevBtn);
  EXPECT_EQ(shownPage(), 2) << "previous from the first page";
  TapOn(info.uiPageNextBtn);
  EXPECT_EQ(shownPage(), 0) << "next from the last page";
  TapOn(info.uiPageNextBtn);
  EXPECT_EQ(shownPage(), 1);
  TapOn(info.uiConfirmBtn);
  StepSeconds(0.5);
  EXPECT_FALSE(info.IsShowing());
  TapOn(daily->uiInfoButton);
  EXPECT_EQ(shownPage(), 1) << "the help forgot its page";
}

// The first answer counts. Later is tapped and then Play while the notice is closing, and the
// calendar must stay shut. In the second round Play is the first answer, and the calendar opens
// after the notice has gone, on today's cell.
TEST_F(AwardTest, NoticeLaterClosesItAndPlayOpensTheCalendar) {
  auto notices = engine::SceneManager::FindAll<UIDailyNotice>(true);
  ASSERT_EQ(notices.size(), 1u);
  UIDailyNotice& notice = *notices[0];
  ASSERT_TRUE(control->showDailyNotice) << "the scene did not hand the notice to the controller";

  control->showDailyNotice();
  Step();
  ASSERT_TRUE(notice.IsShowing());
  TapOn(notice.uiLaterBtn);
  TapOn(notice.uiPlayBtn);  // a second tap while it closes changes no answer
  StepSeconds(0.5);
  EXPECT_FALSE(notice.IsShowing());
  EXPECT_FALSE(daily->IsShowing()) << "Later opened the calendar";

  control->showDailyNotice();
  Step();
  TapOn(notice.uiPlayBtn);
  EXPECT_FALSE(daily->IsShowing()) << "the calendar opened before the notice had closed";
  StepSeconds(0.5);
  EXPECT_TRUE(daily->IsShowing());
  EXPECT_EQ(daily->selectedDate, CellOf(today));
}

}  // namespace
