// The minimal win screen: it records the win once and offers the next game.
#include "DialogFixture.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "control/UIGameWin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/DataDaily.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "records/TotalStats.h"

namespace {

class GameWinTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    win = control->uiGameWin;
    ASSERT_NE(win, nullptr);
    control->showSmartInterstitial = [this](int played) { interstitials.push_back(played); };
    SetDrawMode(1);
    control->StartNewGame();
    FinishDeal();
    // The counters of a game just won: 100 points in 10 moves and a minute.
    Stats& stats = *Stats::Instance();
    stats.score = 100;
    stats.moves = 10;
    stats.timeElapse = 60;
    stats.StartCounting();  // the clock runs up to the winning move
    control->SaveHistory();
    ASSERT_NE(GameSaveData::Instance()->Load("SaveHistory_GameType"), "");
    control->isWin = true;
    ASSERT_TRUE(control->showGameWin) << "the scene did not hand the win screen to the controller";
    control->showGameWin();
    Step();
  }

  UIGameWin* win = nullptr;
  std::vector<int> interstitials;
};

TEST_F(GameWinTest, ShowsTheGameWithItsBonusAndRecordsTheWinOnce) {
  ASSERT_TRUE(win->IsShowing());
  EXPECT_EQ(SoundsPlayed("victory-wav"), 1);
  // 300 / 60 × 80 + 52 / 10 × 300 on top of the 100 points.
  EXPECT_EQ(win->uiScore->text(), "2000");
  EXPECT_EQ(win->uiTime->text(), "01:00");
  EXPECT_EQ(win->uiMoves->text(), "10");
  EXPECT_TRUE(Stats::Instance()->pause()) << "the clock runs on after the win";
  EXPECT_EQ(GameSaveData::Instance()->Load("SaveHistory_GameType"), "") << "the won game stays saved";
  EXPECT_EQ(GameSaveData::Instance()->Load(Stats::saveDataName), "");
  const TotalStats::Stats& drawOne = TotalStats::Instance()->GetDraw1Stats();
  EXPECT_EQ(drawOne.gameWon, 1);
  EXPECT_EQ(drawOne.bestScore, 2000);
  EXPECT_FALSE(control->uiCardsContainerGo->activeSelf()) << "the cards stay on the won table";
  const auto today = ScoreStats::Instance()->GetTodayTopScore();
  ASSERT_EQ(today.size(), 1u) << "the win is missing from today's scores";
  EXPECT_EQ(today[0].score, 2000);
  EXPECT_EQ(today[0].moves, 10);
  EXPECT_EQ(today[0].time, 60);
  const engine::Date day = control->gameDateTime;
  EXPECT_FALSE(DataDaily::Instance()->Solved(day.year, day.month, day.day)) << "a free game solved the daily date";
}

TEST_F(GameWinTest, ADailyGameWonBooksItsDate) {
  win->Show(false);
  control->StartDailyGame({2024, 3, 5});
  FinishDeal();
  Stats::Instance()->score = 300;  // no moves and no time: no bonus
  control->isWin = true;
  control->showGameWin();
  EXPECT_EQ(DataDaily::Instance()->GetScore(2024, 3, 5), 300);
  EXPECT_TRUE(DataDaily::Instance()->Solved(2024, 3, 5));
}

TEST_F(GameWinTest, NewGameClosesItAndDealsTheNextGame) {
  TapOn(win->uiNewGameBtn);
  EXPECT_FALSE(win->IsShowing());
  EXPECT_FALSE(control->isWin);
  FinishDeal();
  ExpectFreshDeal();
  EXPECT_EQ(interstitials.size(), 1u);
  EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gamePlayed, 1) << "the won game was also counted lost";
}

TEST_F(GameWinTest, CloseAndTheBackKeyLeaveTheWonTable) {
  struct Case {
    const char* name;
    bool back;
  };
  for (Case c : {Case{"close", false}, Case{"back key", true}}) {
    SCOPED_TRACE(c.name);
    win->Show(true);
    Step();
    if (c.back) {
      backend.PressBack();
      Step();
    } else {
      TapOn(win->uiCloseBtn);
    }
    EXPECT_FALSE(win->IsShowing());
    EXPECT_TRUE(control->isWin);
    EXPECT_EQ(backend.backgroundRequests(), 0);
  }
  EXPECT_TRUE(interstitials.empty());
}

}  // namespace
