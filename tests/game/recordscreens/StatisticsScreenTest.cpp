// The statistics screen: eight figures per column from the stored records, and the reset that
// happens only after a yes.
#include <array>
#include <vector>

#include "RecordScreensFixture.h"
#include "control/GameSaveData.h"
#include "dialogs/UIGameTipBox.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/ui/Button.h"
#include "records/ScoreStats.h"
#include "records/TotalStats.h"
#include "records/UIDaily3.h"
#include "records/UIStatistics.h"

namespace {

using Stats = TotalStats::Stats;
using Figures = std::array<const char*, 8>;  // played, won, streak, rate, moves, time, score, total

// Works on the one screen found in the scene: stats go straight into the TotalStats singleton, the
// screen is shown, and its labels are read back as text column by column.
class StatisticsScreenTest : public RecordScreensFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the screen is looked up in the scene it prepares.
    // A failed assert here makes gtest skip the test body, so the tests use `screen` without a
    // null check.
    RecordScreensFixture::SetUp();
    screen = Screen<UIStatistics>();
    ASSERT_NE(screen, nullptr) << "the scene has no statistics screen";
  }
  // The records are replaced in memory before Show, since the figures are expected to match what
  // TotalStats holds at opening. The wait gives the opening time to finish before labels are read
  // or buttons tapped.
  void Open(const Stats& drawOne, const Stats& drawThree) {
    TotalStats::Instance()->draw1ModelStats = drawOne;
    TotalStats::Instance()->draw3ModelStats = drawThree;
    screen->Show(true, nullptr);
    StepSeconds(0.3);
  }
  // A column is a list of pointers to members of the screen, so one loop serves all three columns.
  // The order of the result is the order of the column's fields, which must match the order in
  // Figures.
  std::vector<std::string> Column(const UIStatistics::Column& column) const {
    std::vector<std::string> out;
    for (auto field : column) out.push_back(Text(screen->*field));
    return out;
  }
  // Turns the C strings into std::string so that EXPECT_EQ compares the text and not the pointers.
  static std::vector<std::string> Expected(const Figures& figures) { return {figures.begin(), figures.end()}; }

  UIStatistics* screen = nullptr;
};

// The stats of the two modes go in, and the expected figures of the total, one-card and three-card
// columns come out. A mode left as {} stands for no games played.
struct StatisticsCase {
  const char* name;
  Stats drawOne, drawThree;
  Figures total, one, three;
};

// With no games the rate is a plain 0% despite the zero divisor, and the best time shows dashes,
// not 00:00.
const Figures kEmpty{"0", "0", "0", "0%", "0", "--:--", "0", "0"};

TEST_F(StatisticsScreenTest, EachColumnShowsItsEightFigures) {
  // Times are given in seconds: 200 shows as 03:20, and 3725 = 62 * 60 + 5 as 62:05. With both
  // modes played, 8 + 2 games and 1 + 2 wins give 3 / 10 = 30%, the moves are min(120, 95) = 95
  // and the time min(400, 500) = 06:40. In the one-card case the unplayed mode's zeros must not
  // win those minimums, so the total keeps 90 moves.
  const StatisticsCase cases[] = {
      {"no games ever", {}, {}, kEmpty, kEmpty, kEmpty},
      {"only one-card games won: the total takes their bests",
       {3, 1, 0, true, 90, 900, 200, 900},
       {},
       {"3", "1", "0", "33.33%", "90", "03:20", "900", "900"},
       {"3", "1", "0", "33.33%", "90", "03:20", "900", "900"},
       kEmpty},
      {"both modes: sums, the larger streak and score, the smaller moves and time",
       {8, 1, 0, false, 120, 700, 400, 700},
       {2, 2, 1, true, 95, 1500, 500, 2600},
       {"10", "3", "1", "30%", "95", "06:40", "1500", "3300"},
       {"8", "1", "0", "12.5%", "120", "06:40", "700", "700"},
       {"2", "2", "1", "100%", "95", "08:20", "1500", "2600"}},
      {"a best time past an hour keeps counting minutes",
       {1, 1, 0, true, 300, 50, 3725, 50},
       {},
       {"1", "1", "0", "100%", "300", "62:05", "50", "50"},
       {"1", "1", "0", "100%", "300", "62:05", "50", "50"},
       kEmpty},
  };
  for (const StatisticsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.drawOne, c.drawThree);
    EXPECT_EQ(Column(UIStatistics::kTotalColumn), Expected(c.total));
    EXPECT_EQ(Column(UIStatistics::kDraw1Column), Expected(c.one));
    EXPECT_EQ(Column(UIStatistics::kDraw3Column), Expected(c.three));
    // Hides the screen through the base class's own Show, so that the next case opens it afresh
    // with new records.
    screen->UIBase::Show(false);
  }
}

TEST_F(StatisticsScreenTest, ResetAsksFirstAndClearsOnlyTheLifetimeRecordsOnYes) {
  const Stats played{5, 2, 1, true, 100, 800, 240, 1600};
  Open(played, played);
  // Puts a result into today's scores so that there is something the reset could wrongly clear.
  // The stored text is taken afterwards and compared at the end.
  ScoreStats::Instance()->SetTodayScore(800, 100, 240);
  const std::string scoresBefore = GameSaveData::Instance()->Load(ScoreStats::scoreDataListKey);
  const std::vector<std::string> shown = Column(UIStatistics::kDraw1Column);

  TapOn(screen->uiResetBtn);
  // The control holds two question boxes of similar name. The reset must use uiMessageBoxYN,
  // although that member's type is called UIMessageBoxNY.
  UIMessageBoxNY* box = control->uiMessageBoxYN;
  ASSERT_TRUE(box->object().activeSelf()) << "no question before the reset";
  EXPECT_FALSE(control->uiMessageBoxNY->object().activeSelf()) << "the question came in the no-first box";
  EXPECT_EQ(Text(box->uiText), "Are you sure you want to reset statistics?");
  TapOn(box->uiCancel);
  // Lets the box finish closing, because the reset button is tapped again below.
  StepSeconds(0.4);
  EXPECT_EQ(Column(UIStatistics::kDraw1Column), shown) << "a no changed the figures";
  EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats(), played);
  EXPECT_TRUE(screen->IsShowing());

  TapOn(screen->uiResetBtn);
  TapOn(box->uiConfirm);
  // There is no wait between the yes and this check, so the labels must be refreshed as part of
  // handling the answer and not at the next opening.
  EXPECT_EQ(Column(UIStatistics::kTotalColumn), Expected(kEmpty)) << "the empty state is not shown at once";
  EXPECT_EQ(Column(UIStatistics::kDraw3Column), Expected(kEmpty));
  EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats(), Stats{});
  // Compares the saved text with that of default stats, which proves the reset was written to the
  // store and not only made in memory.
  EXPECT_EQ(GameSaveData::Instance()->Load(TotalStats::draw3Key), engine::ToJsonText(Stats{}));
  EXPECT_EQ(GameSaveData::Instance()->Load(ScoreStats::scoreDataListKey), scoresBefore)
      << "the reset reached today's scores";
  EXPECT_TRUE(screen->IsShowing()) << "the screen closed with the reset";
}

TEST_F(StatisticsScreenTest, OkTheCloseButtonTheBackKeyAndATapOutsideCloseIt) {
  struct Way {
    const char* name;
    std::function<void()> close;
  };
  const Way ways[] = {
      {"OK", [this] { TapOn(screen->uiConfirmBtn); }},
      {"the close button", [this] { TapOn(screen->uiCloseBtn); }},
      {"the back key", [this] { screen->OnEscapeKeyDown(); }},
      {"a tap outside the box", [this] { backend.Tap({4, 4}); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // A new counter for each way. Exactly 1 is expected, so a close that reports twice fails just
    // like one that does not report. The callback holds a reference to this local, so the closing
    // has to finish within the iteration.
    int closed = 0;
    screen->Show(true, [&closed] { ++closed; });
    StepSeconds(0.3);
    way.close();
    StepSeconds(0.6);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(StatisticsScreenTest, TheGameMenuOpensTheScreensOfTheLiveDisplayAndTheBackKeyClosesThem) {
  UIGameTipBox* menu = control->uiGameTipBox;
  ASSERT_NE(menu, nullptr);
  struct Case {
    const char* name;
    engine::Button* button;
    // The common base type lets one loop check two unrelated screens.
    UIDialog* screen;
  };
  const Case cases[] = {{"statistics", menu->uiStatsBtn, screen}, {"seven-day", menu->uiDaily7Btn, Screen<UIDaily3>()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.PressKey('g');
    StepSeconds(0.4);
    ASSERT_TRUE(menu->IsShowing()) << "the G key opened no menu";
    TapOn(c.button);
    StepSeconds(0.6);
    EXPECT_TRUE(c.screen->IsShowing());
    EXPECT_FALSE(menu->IsShowing());
    // Goes through the backend like a real key press, whereas the test above calls OnEscapeKeyDown
    // directly. It therefore also checks that the key is routed to the open screen and not on to
    // the game.
    backend.PressBack();
    StepSeconds(0.6);
    EXPECT_FALSE(c.screen->IsShowing()) << "the back key left the screen open";
    EXPECT_EQ(backend.backgroundRequests(), 0) << "the back key sent the game away over an open screen";
  }
}

}  // namespace
