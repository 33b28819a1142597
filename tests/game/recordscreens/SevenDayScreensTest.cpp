// The seven-day screen and its score board: the window's day marks, the history with its best
// date, the progress bar and crowns, today's best game, the tabs of each copy, and a new game.
#include <vector>

#include "RecordScreensFixture.h"
#include "control/UIControl.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/NtpClient.h"
#include "records/ScoreStats.h"
#include "records/TotalStats.h"
#include "records/UIDaily2.h"
#include "records/UIDaily2Item.h"
#include "records/UIDaily3.h"
#include "records/UIDaily3HistoryItem.h"
#include "records/UIDaily3Item.h"

namespace {

// Holds the portrait copies of the seven-day screen (`week`) and of its score board (`board`). The
// screens take their content from ScoreStats when they are shown, so a test sets the window first
// and opens a screen afterwards; a change made while a screen is open calls for closing and
// opening it again.
class SevenDayScreensTest : public RecordScreensFixture {
 protected:
  void SetUp() override {
    RecordScreensFixture::SetUp();
    week = Screen<UIDaily3>();
    board = Screen<UIDaily2>();
    ASSERT_NE(week, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(week->uiDaily2, board) << "the seven-day screen does not open its own copy's score board";
    today = NtpClient::Instance()->today();
  }
  // The window starting `daysAgo` before today, with these scores from its first date on.
  void SetWindow(int daysAgo, std::vector<int> scores) {
    ScoreStats& stats = *ScoreStats::Instance();
    // Changes the window in memory only. Entry i gets the date i - daysAgo from today, and missing
    // scores become 0: with 4 and {300, 500, 0, 0, 500}, the 300 lies four days back, the last 500
    // is today's, and two dates are still to come.
    for (int i = 0; i < ScoreStats::kWindowDays; ++i) {
      const int score = i < static_cast<int>(scores.size()) ? scores[i] : 0;
      stats.day7Status[i] = {score, 0, 0, Date(i - daysAgo)};
    }
  }
  std::string Date(int fromToday) const { return today.AddDays(fromToday).ToYmd(); }
  void Open(UIDialog* dialog) {
    dialog->Show(true, nullptr);
    StepSeconds(0.3);
  }
  static std::vector<bool> Marks(const UIDaily3& screen) {
    std::vector<bool> out;
    for (const UIDaily3Item* item : screen.dailyItemList) out.push_back(item->done());
    return out;
  }
  static std::vector<std::string> Rows(const std::vector<UIDaily2Item*>& rows) {
    std::vector<std::string> out;
    // One text per row, such as "2026-3-10 500 best"; a row without a game reads "-- --".
    for (const UIDaily2Item* row : rows)
      out.push_back(Text(row->uiDate) + " " + Text(row->uiScore) + (row->uiBestGo->activeSelf() ? " best" : ""));
    return out;
  }

  UIDaily3* week = nullptr;
  UIDaily2* board = nullptr;
  engine::Date today;
};

TEST_F(SevenDayScreensTest, TheWindowWithScoresOnDatesZeroOneAndFourInBothScreens) {
  SetWindow(4, {300, 500, 0, 0, 500});
  Open(week);
  EXPECT_EQ(Marks(*week), (std::vector<bool>{true, true, false, false, true, false, false}));
  EXPECT_EQ(Text(week->dailyItemList[4]->uiDayLabel), "Day 5");
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("history row " + std::to_string(i + 1));
    const UIDaily3HistoryItem& row = *week->dailyHistoryItemList[i];
    // Dates without a score keep their number but show dashes for date and score, whether they
    // have passed or are still to come.
    const bool scored = i == 0 || i == 1 || i == 4;
    EXPECT_EQ(Text(row.uiNo), std::to_string(i + 1));
    EXPECT_EQ(Text(row.uiDate), scored ? Date(i - 4) : "--");
    EXPECT_EQ(Text(row.uiScore), i == 0 ? "300" : scored ? "500" : "--");
    EXPECT_EQ(row.uiIconGo->activeSelf(), i == 1) << "the best mark belongs to the first of the two 500s";
    EXPECT_EQ(row.uiBGGo->activeSelf(), i % 2 == 0);
  }

  Open(board);
  EXPECT_TRUE(board->uiCrown01->value());
  EXPECT_FALSE(board->uiCrown03->value());
  EXPECT_FALSE(board->uiCrown07->value());
  // The bar counts the dates with a score, not how far the window has run: three of seven here,
  // although today is the fifth date.
  EXPECT_NEAR(board->uiDay7Bar->value(), 3.f / 7, 1e-6);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("date " + std::to_string(i));
    EXPECT_EQ(board->uiDay7Record[i]->activeSelf(), i == 1) << "the best-day mark";
    EXPECT_EQ(board->uiDay7Toggle[i]->object().activeSelf(), i != 1) << "the best date shows its mark instead";
    // The hidden toggle of the best date still has to hold its value, so index 1 is expected on as
    // well.
    EXPECT_EQ(board->uiDay7Toggle[i]->value(), i == 0 || i == 1 || i == 4);
  }
  // Ranked by score, and for equal scores the earlier date comes first and takes the best mark.
  // The list is filled up to seven rows.
  EXPECT_EQ(Rows(board->day7ItemList),
            (std::vector<std::string>{Date(-3) + " 500 best", Date(0) + " 500", Date(-4) + " 300", "-- --", "-- --",
                                      "-- --", "-- --"}));
}

TEST_F(SevenDayScreensTest, CrownsStandAtTheFirstThirdAndSeventhDate) {
  // A crown answers to the score of its own date and not to the number of wins: {0, 0, 10} lights
  // only the third, and a single win on the last date lights only the seventh while the bar stands
  // at 1/7.
  struct Case {
    std::vector<int> scores;
    bool one, three, seven;
    float bar;
    int best;  // the date whose cell gives way to the best-day mark; -1: none
  };
  // In this order: each best date moves, and the cell it hid must come back.
  const Case cases[] = {
      {{}, false, false, false, 0, -1},
      {{0, 0, 10}, false, true, false, 1.f / 7, 2},
      {{10, 20, 30, 40, 50, 60, 70}, true, true, true, 1, 6},
      {{0, 0, 0, 0, 0, 0, 70}, false, false, true, 1.f / 7, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.scores));
    SetWindow(6, c.scores);
    Open(board);
    EXPECT_EQ(board->uiCrown01->value(), c.one);
    EXPECT_EQ(board->uiCrown03->value(), c.three);
    EXPECT_EQ(board->uiCrown07->value(), c.seven);
    EXPECT_NEAR(board->uiDay7Bar->value(), c.bar, 1e-6);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(board->uiDay7Toggle[i]->object().activeSelf(), i != c.best) << "date " << i;
      EXPECT_EQ(board->uiDay7Record[i]->activeSelf(), i == c.best) << "date " << i;
    }
    // The qualified name calls UIBase's own Show without virtual dispatch. The board has to be
    // closed here so that the next Open fills it from the new window.
    board->UIBase::Show(false);
  }
}

TEST_F(SevenDayScreensTest, TodaysListAndTipHoldTodaysWinsOnly) {
  SetWindow(0, {700});
  ScoreStats& stats = *ScoreStats::Instance();
  // Out of order on purpose, and yesterday's 900 would lead the list if dates were ignored. The
  // shortest time, 200 s, belongs to the 400-point game and not to the best one, so the tip has to
  // look for it separately.
  stats.scoreDataList = {{400, 120, 200, Date(0)}, {700, 90, 300, Date(0)}, {900, 80, 100, Date(-1)}};
  Open(board);
  EXPECT_TRUE(board->todayGo->activeSelf()) << "the score board opens on today's tab";
  EXPECT_FALSE(board->day7Go->activeSelf());
  EXPECT_EQ(Rows(board->todayItemList), (std::vector<std::string>{Date(0) + " 700 best", Date(0) + " 400", "-- --",
                                                                  "-- --", "-- --", "-- --", "-- --"}));
  EXPECT_EQ(Text(board->todayItemList[2]->uiIndex), "3");
  EXPECT_EQ(Rows(board->day7ItemList)[0], Date(0) + " 700 best");
  EXPECT_FALSE(board->uiTodayTipGo->activeSelf());
  // The press handler is called directly, with true for finger down and false for up, so the tip
  // can be checked while it is held.
  engine::EventListener::Get(*board->uiTipBGGo).onPress(*board->uiTipBGGo, true);
  EXPECT_TRUE(board->uiTodayTipGo->activeSelf()) << "holding the tip row shows nothing";
  EXPECT_EQ(Text(board->uiTodayTipDate), Date(0));
  EXPECT_EQ(Text(board->uiTodayTipScore), "700");
  EXPECT_EQ(Text(board->uiTodayTipTime), "03:20") << "the time is today's shortest";
  EXPECT_EQ(Text(board->uiTodayTipMoves), "90") << "the moves are the best game's";
  engine::EventListener::Get(*board->uiTipBGGo).onPress(*board->uiTipBGGo, false);
  EXPECT_FALSE(board->uiTodayTipGo->activeSelf());

  // After midnight, or once the window restarted, yesterday's rows do not stay as today's.
  board->UIBase::Show(false);
  // The two tabs have separate sources: today's rows come from scoreDataList, the seven-day rows
  // from day7Status. Both are emptied, and only the date in the tip stays filled.
  stats.scoreDataList.clear();
  SetWindow(0, {});
  Open(board);
  EXPECT_EQ(Rows(board->todayItemList), std::vector<std::string>(7, "-- --"));
  EXPECT_EQ(Rows(board->day7ItemList), std::vector<std::string>(7, "-- --"));
  EXPECT_EQ(Text(board->uiTodayTipDate), Date(0));
  EXPECT_EQ(Text(board->uiTodayTipScore), "--");
  EXPECT_EQ(Text(board->uiTodayTipTime), "--");
  EXPECT_EQ(Text(board->uiTodayTipMoves), "--");
}

TEST_F(SevenDayScreensTest, TheCompletionAnimationPlaysOnTheMarkOfTheDateJustWon) {
  SetWindow(6, {10, 20, 30, 40, 50, 60, 70});
  // The win's event, then the bottom bar opening the screen as it does on that event.
  platform::Messenger::Broadcast(platform::MessageDefine::Show7DayWinCrownAniMessage, 6);
  week->Show(true, nullptr);
  // Open is not used here because its 0.3 s would use up part of the wait measured below.
  Step();
  ASSERT_TRUE(week->IsShowing());
  EXPECT_FALSE(Screen<UIDaily3>(Orientation::landscape)->IsShowing()) << "the hidden display's copy answered too";
  EXPECT_TRUE(week->uiTab1ContentGo->activeSelf()) << "the animation plays out of sight on the history tab";
  EXPECT_EQ(Marks(*week), (std::vector<bool>{true, true, true, true, true, true, false}))
      << "the dates won before are not shown done while the seventh waits";
  EXPECT_TRUE(week->uiGetCrownGo->activeSelf());
  EXPECT_EQ(week->uiGetCrownGo->parent(), week->uiDailyItemGoList[6]) << "the glow is not behind the seventh mark";
  // The mark is still waiting 0.45 s after the first frame and done 0.15 s later, so the wait has
  // to end between these two checks.
  StepSeconds(0.45);
  EXPECT_FALSE(week->dailyItemList[6]->done()) << "the mark was won before its wait";

  StepSeconds(0.15);
  UIDaily3Item& seventh = *week->dailyItemList[6];
  EXPECT_TRUE(seventh.done());
  EXPECT_TRUE(seventh.ani->isPlaying(UIDaily3Item::kDoneClip));
  ASSERT_FALSE(seventh.uiDoneGo->children().empty());
  engine::Object& crown = *seventh.uiDoneGo->children().front();
  // The size is compared over time, since a clip that is reported as playing need not move
  // anything.
  const float early = crown.localScale.x;
  StepSeconds(0.1);
  EXPECT_GT(crown.localScale.x, early) << "the crown does not grow into place";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(week->dailyItemList[i]->ani->isPlaying()) << "mark " << i << " played too";

  // Long enough for the clip to end: the crown rests at full size, the glow is gone and the seven
  // marks are done.
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(crown.localScale.x, 1) << "the crown did not settle at its size";
  EXPECT_FALSE(week->uiGetCrownGo->activeSelf());
  EXPECT_EQ(Marks(*week), std::vector<bool>(7, true));
  EXPECT_TRUE(week->IsShowing());
}

TEST_F(SevenDayScreensTest, TabsSwitchTheContentOfTheirOwnCopyOnly) {
  SetWindow(0, {});
  Open(week);
  EXPECT_TRUE(week->uiTab1ContentGo->activeSelf());
  EXPECT_FALSE(week->uiTab2ContentGo->activeSelf());
  TapOn(week->uiTab2SelectBtn);
  EXPECT_FALSE(week->uiTab1ContentGo->activeSelf());
  EXPECT_TRUE(week->uiTab2ContentGo->activeSelf());
  EXPECT_TRUE(week->uiTab2SelectedBtn->activeSelf());
  EXPECT_FALSE(week->uiTab1SelectedBtn->activeSelf());
  TapOn(week->uiTab1SelectBtn);
  EXPECT_TRUE(week->uiTab1ContentGo->activeSelf());
  EXPECT_TRUE(week->uiTab1SelectedBtn->activeSelf());
  week->UIBase::Show(false);

  // The landscape copy shows both side by side, with no tabs to tap.
  UIDaily3* wide = Screen<UIDaily3>(Orientation::landscape);
  ASSERT_NE(wide, nullptr);
  Open(wide);
  EXPECT_FALSE(wide->showTabBtn);
  EXPECT_TRUE(wide->uiTab1ContentGo->activeSelf());
  EXPECT_TRUE(wide->uiTab2ContentGo->activeSelf());
  wide->UIBase::Show(false);

  // The score board's two copies: a tab tapped in one leaves the other's alone.
  UIDaily2* wideBoard = Screen<UIDaily2>(Orientation::landscape);
  ASSERT_NE(wideBoard, nullptr);
  // Opened and closed once so that its own tabs are set to the first one. If the two copies shared
  // a toggle group, the tap on the portrait board below would show up here.
  Open(wideBoard);
  wideBoard->UIBase::Show(false);
  Open(board);
  TapOn(board->uiTabToggle[1]);
  EXPECT_TRUE(board->uiTabToggle[1]->value());
  EXPECT_FALSE(board->uiTabToggle[0]->value());
  EXPECT_TRUE(board->day7Go->activeSelf());
  EXPECT_FALSE(board->todayGo->activeSelf());
  EXPECT_FALSE(board->day30Go->activeSelf());
  // The tabs work like radio buttons: one stays chosen, and tapping it again must not switch it
  // off.
  TapOn(board->uiTabToggle[1]);
  EXPECT_TRUE(board->uiTabToggle[1]->value()) << "a tap on the open tab closed it";
  EXPECT_TRUE(wideBoard->uiTabToggle[0]->value()) << "the other copy's tab followed";
  EXPECT_FALSE(wideBoard->uiTabToggle[1]->value());
}

TEST_F(SevenDayScreensTest, TheScoreBoardOpensOverTheSevenDayScreenAndTheBackKeyClosesItFirst) {
  SetWindow(0, {});
  Open(week);
  TapOn(week->uiScoreBoardBtn);
  StepSeconds(0.3);
  ASSERT_TRUE(board->IsShowing());
  EXPECT_TRUE(week->IsShowing());
  // The key goes to the lower screen both times. While the score board is open, `week` has to pass
  // the key on to it and stay; only the second press closes `week` itself.
  week->OnEscapeKeyDown();
  StepSeconds(0.6);
  EXPECT_FALSE(board->IsShowing());
  EXPECT_TRUE(week->IsShowing()) << "the back key closed the seven-day screen under the score board";
  week->OnEscapeKeyDown();
  StepSeconds(0.6);
  EXPECT_FALSE(week->IsShowing());
}

TEST_F(SevenDayScreensTest, NewGameClosesBothScreensAndDealsOnTheShownTable) {
  SetWindow(0, {});
  // Read before the first deal, so the comparison at the end covers both deals of this test.
  const int playedBefore = TotalStats::Instance()->GetTotalStats().gamePlayed;
  control->StartNewGame();
  FinishDeal();
  // The table is hidden so that finding it active later proves that the new game brought it back.
  control->ShowTable(false);
  Open(week);
  TapOn(week->uiScoreBoardBtn);
  StepSeconds(0.3);
  TapOn(board->uiNewGameBtn);
  EXPECT_FALSE(control->autoPlaying) << "the deal started before the screen closed";
  // The deal waits until the screens have closed, so it is checked once before this wait and once
  // after.
  StepSeconds(0.6);
  EXPECT_FALSE(board->IsShowing());
  EXPECT_FALSE(week->IsShowing()) << "the seven-day screen stayed over the new deal";
  EXPECT_TRUE(control->uiTableGo->activeSelf());
  EXPECT_TRUE(control->autoPlaying) << "no deal started";
  FinishDeal();
  ExpectFreshDeal();
  // Two deals have taken place, yet the total rises by one: the first game counts because it was
  // given up, and the new one does not count yet.
  EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, playedBefore + 1)
      << "the abandoned game was not counted once";
}

TEST_F(SevenDayScreensTest, ALayoutSwitchCarriesAnOpenScreenToTheOtherCopyFilled) {
  // Yesterday is entry 0 with 250 points, so the first mark and the first history row have
  // something to show.
  SetWindow(1, {250});
  Open(week);
  UIControl::uiControl->ChangeLandscapeLayout();
  Step();
  UIDaily3* wide = Screen<UIDaily3>(Orientation::landscape);
  EXPECT_FALSE(week->IsShowing());
  // The landscape copy was never opened by the test, so the layout switch alone has to show it and
  // fill it.
  ASSERT_TRUE(wide->IsShowing());
  EXPECT_TRUE(wide->dailyItemList[0]->done());
  EXPECT_EQ(Text(wide->dailyHistoryItemList[0]->uiScore), "250");
}

}  // namespace
