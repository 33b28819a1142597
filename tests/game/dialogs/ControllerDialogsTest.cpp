// What the controller offers through its dialogs: the quit question and the leaderboard.
#include "DialogFixture.h"
#include "control/GameSaveData.h"
#include "dialogs/UILeaderBoard.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Engine.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/ScoreStats.h"
#include "records/TotalStats.h"

namespace {

class ControllerDialogsTest : public DialogFixture {};

TEST_F(ControllerDialogsTest, QuitAsksFirstAndYesSavesTheGameThenEndsTheApplication) {
  // A language other than the default shows that the question is looked up in the translations.
  // The fixture's TearDown switches back to English.
  engine::Localization::Main().SetLanguage("French");
  control->StartNewGame();
  FinishDeal();
  control->PromptQuitGame();
  Step();
  UIMessageBoxNY& box = *control->uiMessageBoxNY;
  ASSERT_TRUE(box.IsShowing());
  EXPECT_EQ(box.uiText->text(), "Quitter le jeu ?");

  // Cancelling must leave no trace: the application keeps running and no game type has been
  // stored. That empty entry also proves that the later value was written by the confirmed quit.
  TapOn(box.uiCancel);
  StepSeconds(0.3);
  EXPECT_FALSE(engine::Application::isQuitting());
  EXPECT_EQ(GameSaveData::Instance()->Load("SaveHistory_GameType"), "");

  control->PromptQuitGame();
  Step();
  TapOn(box.uiConfirm);
  EXPECT_EQ(GameSaveData::Instance()->Load("SaveHistory_GameType"), "0") << "quit without saving the game";
  EXPECT_TRUE(engine::Application::isQuitting());
}

// Games services that sign in as told.
class FakeGamesServices : public platform::GamesServices {
 public:
  bool IsAuthenticated() const override { return signedIn; }
  // Answers before returning, so the caller's follow-up has already run when ShowLeaderBoard comes
  // back and the counters can be checked without stepping the game.
  void Authenticate(platform::Callback<bool> done) override {
    ++signIns;
    signedIn = signInWorks;
    done(signInWorks);
  }
  void ShowLeaderboard() override { ++shown; }
  bool signedIn = false, signInWorks = true;
  int signIns = 0, shown = 0;
};

TEST_F(ControllerDialogsTest, TheLeaderboardSignsInFirstWhenNeeded) {
  struct Case {
    const char* name;
    bool signedIn, signInWorks;
    int signIns, shown;
  };
  // The fake services live only for one pass of the loop, so the earlier ones are remembered here
  // and must be installed again before the test ends.
  platform::GamesServices* standIn = platform::GamesServices::Current();
  // The last two numbers are the expected sign-ins and openings. A player already signed in is not
  // asked again (0, 1), a successful sign-in leads on to the board (1, 1), and a failed one stops
  // there (1, 0).
  for (Case c : {Case{"signed in", true, true, 0, 1}, Case{"signs in", false, true, 1, 1},
                 Case{"sign-in fails", false, false, 1, 0}}) {
    SCOPED_TRACE(c.name);
    FakeGamesServices services;
    services.signedIn = c.signedIn;
    services.signInWorks = c.signInWorks;
    platform::GamesServices::Install(&services);
    control->ShowLeaderBoard();
    EXPECT_EQ(services.signIns, c.signIns);
    EXPECT_EQ(services.shown, c.shown);
  }
  platform::GamesServices::Install(standIn);
}

TEST_F(ControllerDialogsTest, OnTheDesktopTheLeaderboardIsTheLocalScreenOfTheLifetimeBests) {
  // The local screen is itself the installed games service, so the controller takes the same route
  // as with an online one and ends up at this dialog.
  ASSERT_EQ(platform::GamesServices::Current(), control->uiLeaderBoard) << "the desktop stand-in is not installed";
  // No single game holds all the bests: the first has the score and the moves, the second the
  // time. The board must therefore show 1234 and 98 beside 150 seconds, written 02:30.
  TotalStats::Instance()->SetGameStats(1, true, 1234, 98, 200);
  TotalStats::Instance()->SetGameStats(1, true, 900, 120, 150);
  control->ShowLeaderBoard();
  Step();
  UILeaderBoard& board = *control->uiLeaderBoard;
  ASSERT_TRUE(board.IsShowing());
  EXPECT_EQ(board.uiDrawOne.bestScore->text(), "1234");
  EXPECT_EQ(board.uiDrawOne.bestTime->text(), "02:30");
  EXPECT_EQ(board.uiDrawOne.fewestMoves->text(), "98");
  EXPECT_EQ(board.uiDrawThree.bestScore->text(), "-") << "no three-card game won yet";
  EXPECT_EQ(board.uiDrawThree.bestTime->text(), "--:--");
  EXPECT_EQ(board.uiDrawThree.fewestMoves->text(), "-");

  TapOn(board.uiOkBtn);
  StepSeconds(0.6);
  EXPECT_FALSE(board.IsShowing());

  control->ShowLeaderBoard();
  Step();
  backend.Tap({20, 20});  // outside the box, on the dimmed table
  StepSeconds(0.6);
  EXPECT_FALSE(board.IsShowing()) << "a tap outside the leaderboard did not close it";
}

TEST_F(ControllerDialogsTest, TheLeaderboardListsTodaysWinsBestFirst) {
  UILeaderBoard& board = *control->uiLeaderBoard;
  // Folds a row into one string in the order rank, score, time, moves, so a single comparison
  // covers the whole row. An inactive row reads as hidden whatever text its labels still hold.
  auto row = [&board](size_t i) {
    const UILeaderBoard::TodayRow& r = board.uiToday[i];
    return r.row->activeSelf() ? r.rank->text() + " " + r.score->text() + " " + r.time->text() + " " + r.moves->text()
                               : std::string("hidden");
  };
  // Rows 0 to 2 are indexed directly further down, so a shorter list has to end the test here.
  ASSERT_GE(board.uiToday.size(), 3u);
  control->ShowLeaderBoard();
  Step();
  EXPECT_TRUE(board.uiTodayEmpty->object().activeSelf()) << "an empty day says so";
  for (size_t i = 0; i < board.uiToday.size(); ++i) EXPECT_EQ(row(i), "hidden") << i;
  TapOn(board.uiOkBtn);
  StepSeconds(0.6);

  ScoreStats& scores = *ScoreStats::Instance();
  // Added out of order, with moves before time in the arguments. Sorting by score gives 800, 650,
  // 500. The 75 seconds show as 01:15, and 3700 seconds gain an hours part: 01:01:40.
  scores.SetTodayScore(500, 120, 300);
  scores.SetTodayScore(800, 90, 75);
  scores.SetTodayScore(650, 101, 3700);
  // The board was closed before the scores were added, so this second opening has to pick them up
  // and hide the empty-day message.
  control->ShowLeaderBoard();
  Step();
  EXPECT_FALSE(board.uiTodayEmpty->object().activeSelf());
  EXPECT_EQ(row(0), "1 800 01:15 90");
  EXPECT_EQ(row(1), "2 650 01:01:40 101");
  EXPECT_EQ(row(2), "3 500 05:00 120");
  for (size_t i = 3; i < board.uiToday.size(); ++i) EXPECT_EQ(row(i), "hidden") << i;
}

}  // namespace
