// Relax mode: no score, clock or moves on the table, and a game played in it, or switched into
// or out of it part-way, records nothing: no win, no loss, no best score, no daily crown.
#include <string>

#include "OptionFixture.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "control/UIControl.h"
#include "control/UIGameWin.h"
#include "control/UITop.h"
#include "dialogs/UIOption.h"
#include "engine/core/Scene.h"
#include "engine/ui/Toggle.h"
#include "records/DataDaily.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "records/TotalStats.h"

namespace {

// Each helper leaves the game in a state the tests can compare: the switch checks that the setting
// took the flip, the deal gives known counters, and the win skips the play and goes straight to
// the win screen.
class RelaxModeTest : public OptionFixture {
 protected:
  // The options screen's switch, as the player flips it.
  void SwitchRelax(bool on) {
    // The flip goes through the screen's own toggle, not straight into the setting, so whatever
    // the game does on a player's flip happens here too.
    UIOption& option = Open();
    ASSERT_NE(option.uiRelax, nullptr);
    option.uiRelax->SetValue(on);
    option.OnClose();
    StepSeconds(0.6);
    // A failed ASSERT leaves only this helper, not the test that called it, so the later checks of
    // that test still run.
    ASSERT_EQ(GameSetting::Instance()->relax, on ? 1 : 0);
  }
  void Deal() {
    control->StartNumberedGame(4242);
    FinishDeal();
    // Written after the deal, so nothing the deal does to the counters can replace them. The 900
    // is the score the best-score check below reckons with.
    Stats& stats = *Stats::Instance();
    stats.score = 900;
    stats.moves = 40;
    stats.timeElapse = 200;
  }
  void Win() {
    control->isWin = true;
    control->showGameWin();
    Step();
  }
  // Returned by value, so a copy read before a game keeps its numbers while the game changes the
  // totals.
  static TotalStats::Stats Totals() { return TotalStats::Instance()->GetTotalStats(); }
  static size_t TodaysWins() { return ScoreStats::Instance()->GetTodayTopScore().size(); }
};

// recorded is true only for the case in which relax mode is off at the deal and is not flipped
// later.
struct Case {
  const char* name;
  bool onAtDeal;
  bool flippedMidGame;
  bool recorded;
};

// Four ways of using the switch, each played once to a win and once to an abandoned game, make
// eight games in one run.
TEST_F(RelaxModeTest, AGameRecordsItsWinAndItsLossOnlyWhenRelaxModeWasNeverOnDuringIt) {
  for (const Case& c : {Case{"never on", false, false, true}, Case{"on throughout", true, false, false},
                        Case{"turned off mid-game", true, true, false}, Case{"turned on mid-game", false, true, false}}) {
    SCOPED_TRACE(c.name);
    for (bool won : {true, false}) {
      SCOPED_TRACE(won ? "won" : "abandoned");
      SwitchRelax(c.onAtDeal);
      Deal();
      if (c.flippedMidGame) SwitchRelax(!c.onAtDeal);
      // Read after the deal, because dealing over the game the previous pass left unfinished may
      // itself count as a loss.
      const TotalStats::Stats before = Totals();
      const size_t winsBefore = TodaysWins();
      if (won) Win();
      else {
        control->StartNumberedGame(4243);  // the unfinished game would count as lost
        FinishDeal();
      }
      const TotalStats::Stats after = Totals();
      EXPECT_EQ(after.gamePlayed - before.gamePlayed, c.recorded ? 1 : 0);
      EXPECT_EQ(after.gameWon - before.gameWon, c.recorded && won ? 1 : 0);
      EXPECT_EQ(TodaysWins() - winsBefore, c.recorded && won ? 1u : 0u);
      if (won) {
        // The best score may rise only from below 900: from 500 a recorded win must raise it, from
        // 900 it must stay, and an unrecorded win must leave it alone.
        EXPECT_EQ(after.bestScore > before.bestScore, c.recorded && before.bestScore < 900);
        EXPECT_EQ(GameSaveData::Instance()->Load("Stats"), "") << "a won game is over, recorded or not";
        control->uiGameWin->Show(false);
      }
    }
  }
}

TEST_F(RelaxModeTest, ADailyWinInRelaxModeEarnsNoCrown) {
  SwitchRelax(true);
  control->StartDailyGame(engine::Date{2024, 3, 5});
  FinishDeal();
  Win();
  // The stored result and the crown's animation flag are checked apart, since either could be set
  // without the other.
  EXPECT_FALSE(DataDaily::Instance()->Solved(2024, 3, 5));
  EXPECT_FALSE(control->uiGameWin->playGetCrownAni);
}

TEST_F(RelaxModeTest, AGameLeftUnrecordedStaysSoAcrossASaveAndANextStart) {
  // A game saved without the mark, from before relax mode, restores as a recorded one.
  Deal();
  control->SaveGameState();
  // Done after SaveGameState, so the save cannot write its own mark over this one before the
  // relaunch reads it.
  GameSaveData::Instance()->Save("SaveHistory_Unrecorded", "");
  Relaunch();
  Settle();
  ASSERT_FALSE(control->gameInit) << "the game was restored";
  EXPECT_TRUE(control->recordGame);

  // On and off again leaves the setting as it was, so the "1" expected below can only come from
  // what happened during the game.
  SwitchRelax(true);
  SwitchRelax(false);
  control->SaveGameState();
  EXPECT_EQ(GameSaveData::Instance()->Load("SaveHistory_Unrecorded"), "1");
  Relaunch();
  Settle();
  ASSERT_FALSE(control->gameInit) << "the game was restored";
  const int played = Totals().gamePlayed;
  // Relax mode is off by now, so only the restored mark can keep this win out of the totals.
  Win();
  EXPECT_EQ(Totals().gamePlayed, played);
}

TEST_F(RelaxModeTest, TheTopBarAndTheWinScreenHideScoreClockAndMoves) {
  Deal();
  UITop* top = engine::SceneManager::FindAll<UITop>(false).front();
  Step(2);
  EXPECT_TRUE(top->uiStatsGo->activeInHierarchy());
  EXPECT_FALSE(top->uiRelaxGo->activeInHierarchy());
  SwitchRelax(true);
  Step(2);
  EXPECT_FALSE(top->uiStatsGo->activeInHierarchy());
  EXPECT_TRUE(top->uiRelaxGo->activeInHierarchy());
  Win();
  EXPECT_FALSE(control->uiGameWin->uiResultsGo->activeInHierarchy());
  EXPECT_TRUE(control->uiGameWin->uiRelaxGo->activeInHierarchy());
  control->uiGameWin->Show(false);
  SwitchRelax(false);
  // The game above ended with its win, so the normal win screen is tried on a newly dealt one.
  Deal();
  Win();
  EXPECT_TRUE(control->uiGameWin->uiResultsGo->activeInHierarchy());
  EXPECT_FALSE(control->uiGameWin->uiRelaxGo->activeInHierarchy());
}

}  // namespace
