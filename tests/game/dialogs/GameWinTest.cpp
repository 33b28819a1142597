// The win screen: what a win books and in which order, the celebration it sends on confirm,
// the best-record highlight and the buttons that wait for it.
#include <sqlite3.h>

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../../engine/data/TempFolder.h"
#include "DialogFixture.h"
#include "engine/core/Clock.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "control/UIGameWin.h"
#include "control/UIGetCrown.h"
#include "dialogs/UIDialog.h"
#include "engine/core/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/DataDaily.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "records/TotalStats.h"

namespace {

using platform::MessageDefine;
using platform::Messenger;
using Type = GameControl::GameType;

constexpr const char* kSavedType = "SaveHistory_GameType";

class GameWinTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The game clock counts whole seconds of the wall clock; held still at the present, a slow
    // run cannot pass a second between the counters set and the win.
    const int64_t now = engine::Clock::UnixMilliseconds();
    engine::Clock::SetFixed(now, static_cast<int>((engine::Clock::LocalMilliseconds() - now) / 1000));
    win = control->uiGameWin;
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(control->showGameWin) << "the scene did not hand the win screen to the controller";
    control->showSmartInterstitial = [this](int played) { interstitials.push_back(played); };
    listeners = {
        Messenger::AddListener<int>(MessageDefine::ShowDailyWinMedalAniMessage,
                                    [this](int days) { events.push_back(fmt::format("medal {}", days)); }),
        Messenger::AddListener<engine::Date, bool>(MessageDefine::ShowDailyWinCrownAniMessage,
                                                   [this](engine::Date date, bool top) {
                                                     events.push_back(fmt::format("crown {} {}", date.ToYmd(), top));
                                                   }),
        Messenger::AddListener<int>(MessageDefine::Show7DayWinCrownAniMessage,
                                    [this](int status) { events.push_back(fmt::format("7day {}", status)); })};
    SetDrawMode(1);
  }
  void TearDown() override {
    Messenger::RemoveListener(MessageDefine::ShowDailyWinMedalAniMessage, listeners[0]);
    Messenger::RemoveListener(MessageDefine::ShowDailyWinCrownAniMessage, listeners[1]);
    Messenger::RemoveListener(MessageDefine::Show7DayWinCrownAniMessage, listeners[2]);
    engine::Clock::UseSystem();
    DialogFixture::TearDown();
  }

  // Deals a game of `type`, gives it the counters of a game just won (the clock running up to
  // the winning move), saves it as a pause would, and wins it.
  void Win(Type type, engine::Date date = {}, int score = 100, int moves = 10, int time = 60) {
    if (win->IsShowing()) win->Show(false);
    if (type == Type::daily)
      control->StartDailyGame(date);
    else
      control->StartNewGame();
    FinishDeal();
    Stats& stats = *Stats::Instance();
    stats.score = score;
    stats.moves = moves;
    stats.timeElapse = time;
    stats.StartCounting();
    control->SaveHistory();
    ASSERT_NE(GameSaveData::Instance()->Load(kSavedType), "");
    control->isWin = true;
    control->showGameWin();
    Step();
  }
  // Lets the first second pass, so that the buttons take taps.
  void WaitOutTheHighlight() { StepSeconds(UIGameWin::kButtonsBlocked + 0.1); }

  static bool Shows(const engine::Button* button) { return button && button->object().activeInHierarchy(); }

  UIGameWin* win = nullptr;
  std::vector<int> interstitials;
  std::vector<std::string> events;
  std::array<int, 3> listeners{};
};

// The bonus of 100 points in 10 moves and a minute: 300 / 60 × 80 + 52 / 10 × 300.
constexpr int kWonScore = 100 + 400 + 1500;

TEST_F(GameWinTest, AWinBooksItsGameTypeAndShowsItsButtons) {
  struct Case {
    const char* name;
    Type type;
    bool confirmShown, newGameShown, dateSolved;
  };
  const engine::Date date{2024, 3, 5};
  for (Case c : {Case{"free game", Type::normal, false, true, false}, Case{"daily game", Type::daily, true, false, true}}) {
    SCOPED_TRACE(c.name);
    ScoreStats::Instance()->ResetData();
    TotalStats::Instance()->ResetData();
    Win(c.type, date);
    ASSERT_TRUE(win->IsShowing());
    EXPECT_EQ(Shows(win->uiConformBtn), c.confirmShown);
    EXPECT_EQ(Shows(win->uiNewGameBtn), c.newGameShown);
    EXPECT_TRUE(Shows(win->uiCloseBtn));
    EXPECT_EQ(win->uiScore->text(), std::to_string(kWonScore));
    EXPECT_EQ(win->uiTime->text(), "01:00");
    EXPECT_EQ(win->uiMoves->text(), "10");
    EXPECT_EQ(win->uiTodayBest->text(), std::to_string(kWonScore));
    EXPECT_EQ(win->uiRecord->text(), std::to_string(kWonScore));
    EXPECT_TRUE(Stats::Instance()->pause()) << "the clock runs on after the win";
    EXPECT_FALSE(control->uiCardsContainerGo->activeSelf()) << "the cards stay on the won table";

    // What the store holds, read back as the next run would.
    GameSaveData& store = *GameSaveData::Instance();
    EXPECT_EQ(store.Load(kSavedType), "") << "the won game stays saved";
    EXPECT_EQ(store.Load(Stats::saveDataName), "");
    const auto drawOne = store.Load<TotalStats::Stats>(TotalStats::draw1Key);
    ASSERT_TRUE(drawOne);
    EXPECT_EQ(drawOne->gameWon, 1);
    EXPECT_EQ(drawOne->bestScore, kWonScore);
    EXPECT_EQ(drawOne->bestMoves, 10);
    EXPECT_EQ(drawOne->bestTime, 60);
    const auto list = store.Load<std::vector<ScoreData>>(ScoreStats::scoreDataListKey);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u) << "the win is missing from today's scores";
    EXPECT_EQ(list->front(), (ScoreData{kWonScore, 10, 60, ScoreStats::Instance()->Today()}));
    EXPECT_EQ(store.Load(DataDaily::GetKeyName(2024, 3)).find(std::to_string(kWonScore)) != std::string::npos,
              c.dateSolved);
    EXPECT_EQ(store.Load(DataDaily::allTimeCrownKey), c.dateSolved ? "1" : "0");
  }
}

// The new-best questions are asked before the win is booked, today's best and the record
// after it, over both draw modes.
TEST_F(GameWinTest, BestsAreAskedBeforeBookingAndTheRecordSpansBothModes) {
  SetDrawMode(3);
  Win(Type::normal, {}, 5000, 0, 0);  // no moves and no time: no bonus
  SetDrawMode(1);
  Win(Type::normal, {}, 300, 0, 0);
  EXPECT_TRUE(win->uiRecordBar[UIGameWin::kScoreRecord]->activeSelf()) << "the draw-one mode's first score is its best";
  EXPECT_EQ(win->uiRecord->text(), "5000");
  EXPECT_EQ(win->uiTodayBest->text(), "5000");
  Win(Type::normal, {}, 200, 0, 0);
  EXPECT_FALSE(win->uiRecordBar[UIGameWin::kScoreRecord]->activeSelf()) << "200 was shown as a best after 300";
  EXPECT_EQ(win->uiTodayBest->text(), "5000");
}

TEST_F(GameWinTest, ConfirmSendsThePreparedCelebrationOnce) {
  struct Case {
    const char* name;
    Type type;
    int solvedBefore;  // dates of June 2024 (30 days) solved before the win, from the 2nd on
    bool dateSolvedBefore;
    bool wonTodayBefore;
    std::string sent;  // what confirming sends; empty: nothing
  };
  const engine::Date date{2024, 6, 1};
  const std::vector<Case> cases{
      {"first free win of the day", Type::normal, 0, false, false, "7day 0"},
      {"a second free win that day", Type::normal, 0, false, true, ""},
      {"first daily win of a month", Type::daily, 0, false, false, "crown 2024-6-1 true"},
      {"daily 9 to 10", Type::daily, 9, false, false, "medal 10"},
      {"daily 10 to 11", Type::daily, 10, false, false, "crown 2024-6-1 false"},
      {"daily 19 to 20", Type::daily, 19, false, false, "medal 20"},
      {"daily 29 to 30 of 30 days", Type::daily, 29, false, false, "medal 30"},
      {"daily date solved before", Type::daily, 0, true, false, "7day 0"},
      {"daily date solved before, won today", Type::daily, 0, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreStats::Instance()->ResetData();
    DataDaily& days = *DataDaily::Instance();
    days.InitMonthData(2024, 6);
    for (int day = 2; day < 2 + c.solvedBefore; ++day) days.SetTodayScore(2024, 6, day, 9000);
    if (c.dateSolvedBefore) days.SetTodayScore(2024, 6, 1, 50);
    if (c.wonTodayBefore) ScoreStats::Instance()->SetTodayScore(10, 1, 1);
    events.clear();
    Win(c.type, date);
    EXPECT_EQ(win->playGetCrownAni, !c.sent.empty());
    EXPECT_EQ(win->uiGetCrownAniGo->object().activeSelf(), !c.sent.empty()) << "the crown badge";
    EXPECT_TRUE(events.empty()) << "sent before the player confirmed";
    WaitOutTheHighlight();
    TapOn(c.type == Type::daily ? win->uiConformBtn : win->uiCloseBtn);
    EXPECT_FALSE(win->IsShowing());
    EXPECT_EQ(events, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
    win->Show(true);
    win->OnConfrimBtn();
    EXPECT_EQ(events.size(), c.sent.empty() ? 0u : 1u) << "a celebration was sent twice";
    // The seven-day screen a celebration opened; the next case's win starts without it.
    for (UIDialog* screen : UIControl::uiControl->ui7Day) screen->UIBase::Show(false);
  }
}

TEST_F(GameWinTest, TheBackKeyConfirms) {
  Win(Type::normal);
  WaitOutTheHighlight();
  backend.PressBack();
  Step();
  EXPECT_FALSE(win->IsShowing());
  EXPECT_TRUE(control->isWin) << "the table is left won";
  EXPECT_EQ(events, std::vector<std::string>{"7day 0"});
  EXPECT_EQ(backend.backgroundRequests(), 0) << "the back key also sent the game to the background";
  EXPECT_TRUE(interstitials.empty());
}

// From the win screen to the seven-day screen every frame shows the table, its dimmer rising
// from clear to its resting shade: none is covered by a dimmer drawn at full strength before
// its clip set it.
TEST_F(GameWinTest, EveryFrameFromConfirmToTheSevenDayScreenShowsTheTable) {
  struct Case {
    const char* name;
    bool backKey;
  };
  for (Case c : {Case{"back key", true}, Case{"close button", false}}) {
    SCOPED_TRACE(c.name);
    ScoreStats::Instance()->ResetData();
    Win(Type::normal);
    WaitOutTheHighlight();
    if (c.backKey) backend.PressBack();
    else backend.Tap(ScreenOf(engine::UIRoot::Find()->object().WorldToLocal(win->uiCloseBtn->object().WorldPosition())));
    const int presentsBefore = backend.presentCount();
    std::vector<float> shade;  // the dimmer's alpha in each frame presented
    for (int frame = 0; frame < 30; ++frame) {
      const int before = backend.presentCount();
      Step();
      if (backend.presentCount() == before) continue;
      EXPECT_EQ(DrawnCount("BG01"), 1) << "frame " << frame << " has no table";
      const auto dims = Drawn("Dialog-Dim");
      ASSERT_LE(dims.size(), 1u) << "frame " << frame;
      shade.push_back(dims.empty() ? 0.f : dims[0].color.a);
    }
    ASSERT_GT(backend.presentCount(), presentsBefore);
    ASSERT_FALSE(win->IsShowing());
    ASSERT_TRUE(UIControl::uiControl->bottom()->ui7Day->IsShowing());
    for (size_t i = 1; i < shade.size(); ++i)
      EXPECT_GE(shade[i] + 1e-4f, shade[i - 1]) << "the dimmer darkened and lightened again at frame " << i;
    EXPECT_LT(shade.front(), 0.2f) << "the first frame is already dark";
    EXPECT_NEAR(shade.back(), 0.55f, 0.01f);
    for (UIDialog* screen : UIControl::uiControl->ui7Day) screen->UIBase::Show(false);
  }
}

TEST_F(GameWinTest, ANewBestIsMarkedAtOnceAndAnimatedAfterOnePointThreeSeconds) {
  TotalStats::Instance()->SetGameStats(1, true, 50, 5, 60);  // best moves 5 and time 60 stand
  Win(Type::normal);
  // Only the score beats its best: its bar and star show at once, the others stay hidden.
  EXPECT_FALSE(win->uiRecordBar[UIGameWin::kMovesRecord]->activeSelf());
  EXPECT_TRUE(win->uiRecordBar[UIGameWin::kScoreRecord]->activeSelf());
  EXPECT_TRUE(win->uiRecordStar[UIGameWin::kScoreRecord]->activeSelf());
  EXPECT_FALSE(win->uiRecordStar[UIGameWin::kTimeRecord]->activeSelf());
  engine::Object& star = *win->uiRecordStar[UIGameWin::kScoreRecord];

  StepSeconds(UIGameWin::kHighlightDelay - 0.1);
  EXPECT_FALSE(win->bestScoreAni->isPlaying(UIGameWin::kBestRecordClip)) << "the highlight came early";
  EXPECT_EQ(SoundsPlayed("new_record"), 0);
  const float before = star.localScale.x;
  StepSeconds(0.2);
  EXPECT_TRUE(win->bestScoreAni->isPlaying(UIGameWin::kBestRecordClip));
  EXPECT_FALSE(win->bestMoveAni->isPlaying());
  EXPECT_FALSE(win->bestTimeAni->isPlaying());
  EXPECT_GT(star.localScale.x, before) << "the star does not pop";
  EXPECT_EQ(SoundsPlayed("new_record"), 1);

  // A win that beats nothing marks nothing and stays silent.
  Win(Type::normal, {}, 10, 90, 900);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(win->uiRecordBar[i]->activeSelf()) << i;
  StepSeconds(2);
  EXPECT_EQ(SoundsPlayed("new_record"), 1);
}

TEST_F(GameWinTest, ButtonsWaitForTheFirstSecondAfterANewBest) {
  Win(Type::normal);  // the first win beats every empty best
  ASSERT_TRUE(win->playingAni);
  StepSeconds(0.5);
  TapOn(win->uiNewGameBtn);
  TapOn(win->uiCloseBtn);
  backend.PressBack();
  Step();
  EXPECT_TRUE(win->IsShowing()) << "a button worked during the first second";
  EXPECT_TRUE(control->isWin);
  EXPECT_TRUE(events.empty());

  StepSeconds(0.5);
  EXPECT_FALSE(win->playingAni);
  TapOn(win->uiNewGameBtn);
  EXPECT_FALSE(win->IsShowing());
  EXPECT_FALSE(control->isWin);
  FinishDeal();
  ExpectFreshDeal();
  EXPECT_EQ(interstitials, std::vector<int>{1}) << "the interstitial asks with the games played";
  EXPECT_TRUE(events.empty()) << "New Game sent the celebration";
}

// Hidden and shown again while the buttons wait (as a screen handed between display copies is),
// the screen must not keep them waiting for a routine that ended with its hiding.
TEST_F(GameWinTest, HiddenDuringTheWaitItTakesTapsWhenShownAgain) {
  Win(Type::normal);
  StepSeconds(0.5);
  win->Show(false);
  win->Show(true);
  StepSeconds(1);
  TapOn(win->uiCloseBtn);
  EXPECT_FALSE(win->IsShowing()) << "the buttons stayed blocked";
}

// A store that turns the lifetime record away, after the saved game was cleared and today's
// score written in the same group: the group is undone, the saved game stays, and nothing the
// win changed lingers in memory to be booked again when the game is won once more.
TEST_F(GameWinTest, AWinLandsInOneGroupOfWritesOrNotAtAll) {
  TempFolder folder;
  auto previous = engine::PrefsStore::Install(engine::PrefsStore::Open(folder.path()));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
  auto refuse = [db](bool on) {
    const char* sql = on ? "CREATE TRIGGER refuse_insert BEFORE INSERT ON strings WHEN NEW.key = 'draw1ModelStats' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                           "CREATE TRIGGER refuse_update BEFORE UPDATE ON strings WHEN NEW.key = 'draw1ModelStats' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                         : "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  };
  GameSaveData& store = *GameSaveData::Instance();
  TotalStats::Instance()->ReadStored();
  ScoreStats::Instance()->ReadStored();
  DataDaily::Instance()->ReadStored();
  const engine::Date date{2024, 3, 5};

  refuse(true);
  engine::LogCapture log;
  Win(Type::daily, date);
  EXPECT_TRUE(log.Contains("the win could not be recorded"));
  EXPECT_NE(store.Load(kSavedType), "") << "the saved game was cleared without the win booked";
  EXPECT_NE(store.Load(Stats::saveDataName), "");
  EXPECT_EQ(store.Load(ScoreStats::scoreDataListKey), "[]");
  EXPECT_EQ(DataDaily::Instance()->GetScore(2024, 3, 5), 0);
  EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gameWon, 0) << "memory holds a win the store refused";
  EXPECT_TRUE(ScoreStats::Instance()->GetTodayTopScore().empty());
  EXPECT_FALSE(win->playGetCrownAni) << "a celebration of a crown the calendar does not have";
  refuse(false);
  sqlite3_close(db);

  // The same game won again (as restoring the kept saved game allows) books it once.
  Win(Type::daily, date);
  const auto drawOne = store.Load<TotalStats::Stats>(TotalStats::draw1Key);
  ASSERT_TRUE(drawOne);
  EXPECT_EQ(drawOne->gameWon, 1);
  EXPECT_EQ(drawOne->gamePlayed, 1);
  EXPECT_EQ(ScoreStats::Instance()->GetTodayTopScore().size(), 1u);
  EXPECT_EQ(store.Load(DataDaily::allTimeCrownKey), "1");
  EXPECT_EQ(store.Load(kSavedType), "");
  WaitOutTheHighlight();
  win->OnConfrimBtn();
  engine::PrefsStore::Install(std::move(previous));
}

}  // namespace
