/*
 * Plays a daily game on the headless table and checks what is stored, and what comes back, when
 * the app is paused, quit, relaunched or restarted. Most tests follow one path: PlayADailyGame
 * makes a position, PauseApp saves it, Relaunch starts the scene with empty piles, and
 * FinishRestore steps until the cards are back. The later tests write a handmade saved game into
 * the preferences store before the scene starts, then check that it is restored whole, left alone,
 * or refused and cleared. All of them share the current PrefsStore and the game's singletons, so
 * the order of saving, relaunching and reading matters.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../deals/DealFixture.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/ui/Label.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/data/Json.h"
#include "engine/data/PrefsStore.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
#include "table/CardData.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"

namespace {

using engine::LogLevel;
using Store = std::map<std::string, std::string>;

// The sixteen keys a save writes, and "MoveHistory", which only a clear touches.
std::vector<std::string> SavedGameKeys() {
  // The numbers in the keys are the piles' anchorIndex values: sites 0 to 3 and columns 7 to 13.
  // With Stats and the four named keys that makes 1 + 7 + 4 + 4 = 16, and MoveHistory is the
  // seventeenth.
  std::vector<std::string> keys{"Stats"};
  for (int i = 7; i <= 13; ++i) keys.push_back("SaveHistory_CardAnchor_" + std::to_string(i));
  for (int i = 0; i <= 3; ++i) keys.push_back("SaveHistory_CardSite_" + std::to_string(i));
  for (const char* key : {"SaveHistory_CardDraw", "SaveHistory_CardDeck", "SaveHistory_GameType",
                          "SaveHistory_DateTime", "MoveHistory"})
    keys.push_back(key);
  return keys;
}

// Every key gets an entry, even when its text is empty, so two reads can be compared as whole maps
// and at() finds each of these keys.
Store ReadSavedGame() {
  Store out;
  for (const std::string& key : SavedGameKeys()) out[key] = GameSaveData::Instance()->Load(key);
  return out;
}

// Writes key by key and leaves keys outside the map as they were, so a clean start needs a fresh
// store.
void WriteStore(const Store& store) {
  for (const auto& [key, value] : store) engine::PrefsStore::Current().SetString(key, value);
}

bool SavedGameIsEmpty() {
  for (const auto& [key, value] : ReadSavedGame())
    if (!value.empty()) return false;
  return true;
}

class SaveGameTest : public DealFixture {
 public:
  // The thirteen piles' records, registry order (the placeholder left out).
  std::vector<std::string> PileRecords() const {
    std::vector<std::string> out;
    // Leaving out the placeholder, which stands before the stock, moves later piles one place
    // forward. That is why the stock's record is found at deckIndex - 1 in this list.
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot)
      if (pile->type != "CardSlot") out.push_back(pile->ToJsonString());
    return out;
  }

  // A card on its way out during a deal is in no pile yet, so a count below 52 shows that a deal
  // is still running.
  int CardsInPiles() const {
    int n = 0;
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot) n += pile->Count();
    return n;
  }

  // Steps until the restore the scene start began has rebuilt the table.
  void FinishRestore() {
    // The limit of ten frames makes a restore that never comes end in failed checks instead of an
    // endless loop. Settle then lets the rest of the layout finish.
    for (int i = 0; i < 10 && CardsInPiles() == 0; ++i) Step();
    Settle();
  }

  // A daily deal of 5 March 2024, then a few draws and whatever taps on the columns move.
  void PlayADailyGame() {
    control->StartDailyGame({2024, 3, 5});
    FinishDeal();
    // Taken after the deal and before the first move, because the restart tests expect exactly
    // this position back.
    dealt = PileRecords();
    for (int i = 0; i < 3; ++i) {
      // Three advances of 7 make 21 seconds. The two gaps between the draws alone are 14, the
      // least that the first test accepts as elapsed time.
      clock.AdvanceSeconds(7);
      TapStock();
      Settle();
    }
    for (const CardAnchor* column : control->cardAnchorList) {
      Tap(*column->GetTopCard());
      Settle();
    }
    // A game without moves would make the later comparisons prove little. A fatal failure here
    // leaves only this helper, and the calling test goes on.
    ASSERT_GT(Stats::Instance()->moves, 0);
  }

  // Each event is followed by a step in which the engine can handle it. The save belongs to the
  // pause, and the resume brings the app back to the foreground for whatever the test does next.
  void PauseApp() {
    backend.Pause();
    Step();
    backend.ResumeApp();
    Step();
  }

  engine::FixedClock clock{1709650800};  // 5 March 2024, 15:00 UTC
  std::vector<std::string> dealt;         // the piles as the deal left them
};

TEST_F(SaveGameTest, ADailyGameOf5March2024ComesBackWholeOnTheNextStart) {
  PlayADailyGame();
  PauseApp();
  const Store saved = ReadSavedGame();
  EXPECT_EQ(saved.at("SaveHistory_DateTime"), "03/05/2024");
  EXPECT_EQ(saved.at("SaveHistory_GameType"), "1");
  EXPECT_EQ(saved.at("MoveHistory"), "") << "the undo stack is not saved";
  const std::vector<std::string> piles = PileRecords();
  const Stats& stats = *Stats::Instance();
  // The numbers are copied out before the relaunch. The reference is not used after it, and
  // Instance() is asked again for the restored stats.
  const int score = stats.score, moves = stats.moves, time = stats.timeElapse;
  EXPECT_GE(time, 14) << "the clock ran between the draws";
  EXPECT_EQ(saved.at("Stats"), stats.ToJsonString());
  std::vector<engine::Vec3> places;
  // The places are kept in deck order and compared by index later, so the relaunched deck must
  // list its cards in the same order.
  for (const CardBase* card : control->deck) places.push_back(card->GetPosition());

  Relaunch();
  EXPECT_EQ(CardsInPiles(), 0) << "the cards come back one frame after the scene starts";
  Step();
  ASSERT_EQ(CardsInPiles(), 52);
  // From the first frame that shows them, every card lies where it lay.
  for (size_t i = 0; i < control->deck.size(); ++i) {
    const CardBase& card = *control->deck[i];
    // A card in a glide has its destination in the tween, and a card at rest is already there.
    // Comparing the destination first tells a wrong place apart from a right place reached by a
    // glide, which the check on the tween reports separately.
    const engine::Vec3 headed = card.tweenPosition->enabled() ? card.tweenPosition->to : card.GetPosition();
    EXPECT_NEAR(headed.x, places[i].x, 0.5) << CardName(card) << " is headed for where it lay";
    EXPECT_NEAR(headed.y, places[i].y, 0.5) << CardName(card) << " is headed for where it lay";
    EXPECT_FALSE(card.tweenPosition->enabled()) << CardName(card) << " appears in place, without a glide";
  }
  FinishRestore();
  EXPECT_EQ(PileRecords(), piles) << "every pile, card order and face-up state as saved";
  ExpectDeckWhole();
  const Stats& restored = *Stats::Instance();
  EXPECT_EQ(restored.score, score);
  EXPECT_EQ(restored.moves, moves);
  EXPECT_EQ(restored.timeElapse, time);
  EXPECT_EQ(control->gameType, GameControl::GameType::daily);
  EXPECT_EQ(control->gameDateTime, (engine::Date{2024, 3, 5}));
  EXPECT_FALSE(control->gameInit);
  EXPECT_TRUE(GameControl::Clickable());
  EXPECT_EQ(MoveHistory::Instance()->Pop(), std::nullopt) << "nothing to undo after a restore";
  for (size_t i = 0; i < control->deck.size(); ++i) {
    const engine::Vec3 at = control->deck[i]->GetPosition();
    EXPECT_NEAR(at.x, places[i].x, 0.5) << CardName(*control->deck[i]) << " lies where it lay";
    EXPECT_NEAR(at.y, places[i].y, 0.5) << CardName(*control->deck[i]) << " lies where it lay";
  }
}

TEST_F(SaveGameTest, TheStateDumpHoldsTheFlagsTheStatsAndEveryPileAsItsRecordSays) {
  PlayADailyGame();
  // With no callback and exceptions off, broken text gives a value that is not an object, so the
  // assertion below fails and prints the text.
  const engine::Json state = engine::Json::parse(control->TableStateJson(), nullptr, false);
  ASSERT_TRUE(state.is_object()) << control->TableStateJson();
  // The fallbacks -1 here and true for isWin and gameInit are wrong answers on purpose: a key
  // missing from the dump fails its check.
  EXPECT_EQ(state.value("gameType", -1), 1);
  EXPECT_EQ(state.value("cardMode", 0), GameSetting::Instance()->cardMode);
  EXPECT_FALSE(state.value("isWin", true));
  EXPECT_FALSE(state.value("gameInit", true));
  EXPECT_EQ(state["Stats"].dump(), Stats::Instance()->ToJsonString());
  // The placeholder is included here, unlike in PileRecords. Comparing dumped text means that
  // field order and card order must match the record too.
  for (const CardSlot* pile : MoveRule::Instance()->allCardSlot)
    EXPECT_EQ(state[pile->type].dump(), pile->ToJsonString()) << pile->type;
}

TEST_F(SaveGameTest, TheBackKeySavesBeforeTheGameGoesToTheBackground) {
  PlayADailyGame();
  backend.PressBack();
  Step();
  // No pause event is sent in this test, so the save checked below can only come from handling the
  // back key.
  EXPECT_EQ(backend.backgroundRequests(), 1);
  EXPECT_EQ(ReadSavedGame().at("SaveHistory_CardDeck"), control->cardDeck->ToJsonString());
}

TEST_F(SaveGameTest, AQuitRequestFromTheMachineSavesThenEndsTheLoop) {
  PlayADailyGame();
  const std::vector<std::string> piles = PileRecords();
  backend.SendQuit();
  // Run returns only when the loop ends, so the quit request has to be queued first.
  engine->Run();
  EXPECT_EQ(ReadSavedGame().at("SaveHistory_CardDeck"), piles[MoveRule::deckIndex - 1]);
  Relaunch();
  FinishRestore();
  EXPECT_EQ(PileRecords(), piles);
}

TEST_F(SaveGameTest, PausingWithNoGameOrAfterAWinWritesNothing) {
  // The write counter also catches a save that stores the same texts again, which comparing the
  // stored values would miss.
  const uint64_t writes = engine::PrefsStore::Current().writeCount();
  PauseApp();
  EXPECT_EQ(engine::PrefsStore::Current().writeCount(), writes) << "an empty table saves nothing";

  PlayADailyGame();
  PauseApp();
  // Without a saved game at this point, finding the store empty after the win would prove nothing.
  ASSERT_FALSE(SavedGameIsEmpty());
  // Each site gets the thirteen ranks of one suit in rising order, 4 x 13 = 52 cards, which is a
  // won table.
  PileCards onSites;
  for (int suit = 0; suit < 4; ++suit) {
    std::vector<Placed> all;
    for (int rank = 1; rank <= 13; ++rank) all.push_back({static_cast<Suit>(suit), rank});
    onSites.push_back({suit, all});
  }
  Deal(onSites);
  ASSERT_TRUE(control->CheckGameWin());
  Step();
  EXPECT_TRUE(SavedGameIsEmpty()) << "the win screen clears the saved game";
  const uint64_t afterWin = engine::PrefsStore::Current().writeCount();
  PauseApp();
  EXPECT_EQ(engine::PrefsStore::Current().writeCount(), afterWin) << "a won game saves nothing";
  Relaunch();
  Step(3);
  EXPECT_EQ(CardsInPiles(), 0) << "after a win the next start shows an empty table";
}

TEST_F(SaveGameTest, APauseDuringADealKeepsTheSavedGameAsItWas) {
  PlayADailyGame();
  PauseApp();
  const Store before = ReadSavedGame();
  control->StartNewGame();
  Step(10);  // cards are still going out to the columns
  // These two assertions make sure the pause below falls in the middle of the deal. Saving then
  // would store a game with cards missing.
  ASSERT_TRUE(control->autoPlaying);
  ASSERT_LT(CardsInPiles(), 52) << "the deal leaves cards in no pile";
  PauseApp();
  EXPECT_EQ(ReadSavedGame(), before);
}

TEST_F(SaveGameTest, APauseDuringARestoreKeepsTheSavedGameAsItWas) {
  PlayADailyGame();
  PauseApp();
  const Store before = ReadSavedGame();
  const std::vector<std::string> piles = PileRecords();
  Relaunch();
  ASSERT_EQ(CardsInPiles(), 0) << "the restore waits a frame with every pile empty";
  // The pause is handled in the very frame in which the restore is due. A save of the empty piles
  // would replace the stored game with nothing before it had been read back.
  backend.Pause();
  Step();
  EXPECT_EQ(ReadSavedGame(), before);
  FinishRestore();
  EXPECT_EQ(PileRecords(), piles);
}

TEST_F(SaveGameTest, RestartAfterARestoreReplaysTheDealsFirstPositionAndClearsTheSavedGame) {
  PlayADailyGame();
  PauseApp();
  Relaunch();
  FinishRestore();
  // If the restored game equalled the deal, the comparison after the restart could not tell the
  // two apart.
  ASSERT_NE(PileRecords(), dealt);

  control->RestartGame();
  Settle();
  EXPECT_EQ(PileRecords(), dealt) << "the stored first position, not the restored game";
  ExpectDeckWhole();
  EXPECT_EQ(Stats::Instance()->score, 0);
  EXPECT_EQ(Stats::Instance()->moves, 0);
  EXPECT_EQ(control->gameType, GameControl::GameType::daily);
  EXPECT_TRUE(SavedGameIsEmpty());
  // CardDeck holds the stock as first dealt and is a different key from SaveHistory_CardDeck, so
  // clearing the saved game must leave it alone.
  EXPECT_EQ(GameSaveData::Instance()->Load("CardDeck"), dealt[MoveRule::deckIndex - 1])
      << "a restart keeps the first position";

  Relaunch();
  Step(3);
  EXPECT_EQ(CardsInPiles(), 0) << "after a restart and before a save, the next start finds no saved game";
}

// A restored game's history starts where the player left off: a table already lost there says
// the losing move came earlier, not that the deal was lost; after a restart it is the deal again.
TEST_F(SaveGameTest, TheReviewOfARestoredGameDoesNotBlameTheDeal) {
  PlayADailyGame();
  PauseApp();
  Relaunch();
  FinishRestore();
  GameSetting::Instance()->winnableSignal = 0;
  // The stub calls every position lost, so the two answers below can differ only through where the
  // history starts, not through a search.
  control->solveForSignal = [](const solver::Position&, int, const solver::Limits&) { return solver::Outcome::Lost; };
  // Opens the review, steps while the searching text stands, and copies the answer before the box
  // is hidden and its text replaced. Hiding and settling leave the table ready for the second
  // review.
  auto review = [&] {
    control->ShowLostGameReview();
    StepUntil([&] { return control->uiReview->uiText->text() != "Looking for the move that lost this game\u2026"; });
    const std::string said = control->uiReview->uiText->text();
    control->uiReview->Show(false, "", nullptr);
    Settle();
    return said;
  };
  EXPECT_EQ(review(), "The move that lost this game came before it was resumed");

  control->RestartGame();
  Settle();
  EXPECT_EQ(review(), "This deal could not be won from the start");
}

// A save that the disk cuts off (the file-size limit of a child process stands in for a full
// disk or a crash): the store holds one whole game afterwards, never piles of two, and a save
// that could not land says so.
TEST_F(SaveGameTest, ASaveCutOffByTheDiskLeavesOneWholeGame) {
  namespace fs = std::filesystem;
  PlayADailyGame();
  control->SaveHistory();
  const Store first = ReadSavedGame();
  // One more draw is enough to give the second save a different stock, so a mixture of the two
  // games can be recognised.
  TapStock();
  Settle();
  control->SaveHistory();
  const Store second = ReadSavedGame();
  ASSERT_NE(first.at("SaveHistory_CardDeck"), second.at("SaveHistory_CardDeck"));

  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path folder = fs::path(::testing::TempDir()) / ("tolvaren-cut-save-" + std::to_string(getpid()));
  // Saves the game on the table over `first` in a child whose files may not grow past `bytes`;
  // true when the child logged that the save failed.
  auto saveInChild = [&](rlim_t bytes) {
    fs::remove_all(folder);
    engine::PrefsStore::Install(engine::PrefsStore::Open(folder));
    WriteStore(first);
    engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());  // closed: the file holds `first`
    // The child gets a copy of the table in memory, which is the second game, and opens its own
    // store. A SQLite connection must not be carried across a fork, so the one on the folder is
    // closed before it.
    const pid_t child = fork();
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
      engine::LogCapture log;
      engine::PrefsStore::Install(engine::PrefsStore::Open(folder));
      engine::PrefsStore::Current().GetString("Stats");  // the journal files are open before the limit
      // Soft and hard limit are equal and apply to the child alone, so the parent can go on
      // writing files of any size.
      const rlimit limit{bytes, bytes};
      setrlimit(RLIMIT_FSIZE, &limit);
      control->SaveHistory();
      // _exit skips destructors and exit handlers, so the child does not run the parent's test
      // clean-up a second time. Code 10 carries the answer back, since the child's log capture is
      // lost with the process.
      _exit(log.Contains("the game could not be saved") ? 10 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    // Opening the folder again makes the reads that follow show what reached the disk, not what
    // the child held in memory.
    engine::PrefsStore::Install(engine::PrefsStore::Open(folder));
    return WEXITSTATUS(status) == 10;
  };

  // Room for one page of the write-ahead log: a save in one piece fits, sixteen commits do not.
  saveInChild(8192);
  // One 4096-byte page in the log takes 32 bytes of log header, 24 of frame header and the page
  // itself, 4152 in all. That fits in 8192 but not in 4096, and a second page would need 8272.
  Store after = ReadSavedGame();
  EXPECT_TRUE(after == first || after == second) << "the saved game mixes two games";
  // No room at all: nothing lands, and the log says so.
  EXPECT_TRUE(saveInChild(4096)) << "the failed save was not reported";
  // The child tried to write the second game, so finding the first one unchanged shows that no
  // part of it landed.
  EXPECT_EQ(ReadSavedGame(), first);
  // The store in memory replaces the one on disk first, so that no open database is left in the
  // folder when it is removed.
  engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
  fs::remove_all(folder);
}

// What may not start while a restore or a restart lays out the table; the one running must
// finish with its own table and no game counted as lost.
struct StartWhileBusy {
  const char* name;
  bool duringRestore;  // else during a restart
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*start)(GameControl&);
};

// GoogleTest finds this by argument lookup and prints the row's name in messages instead of its
// raw bytes.
void PrintTo(const StartWhileBusy& row, std::ostream* out) { *out << row.name; }

class SaveGameBusyTest : public SaveGameTest, public ::testing::WithParamInterface<StartWhileBusy> {};

TEST_P(SaveGameBusyTest, IsRefused) {
  PlayADailyGame();
  PauseApp();
  std::vector<std::string> expected = PileRecords();
  // Neither branch settles the table, so the refused call arrives while the layout is still
  // running. A restore must end in the saved piles, a restart in the first position of the deal.
  if (GetParam().duringRestore) {
    Relaunch();
  } else {
    control->RestartGame();
    expected = dealt;
  }
  // Read after the restart has begun, so anything the restart itself counts is already included
  // and only the refused call could raise the number.
  const int played = TotalStats::Instance()->GetTotalStats().gamePlayed;
  GetParam().start(*control);
  Step(3);
  // Checked before Settle, because a deal that had wrongly started could be over by the time the
  // table is at rest.
  EXPECT_FALSE(control->autoPlaying) << "no deal started";
  Settle();
  EXPECT_EQ(PileRecords(), expected);
  ExpectDeckWhole();
  EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, played) << "no game counted as lost";
}

// The daily rows ask for 6 March while the game on the table is that of 5 March, so they request
// another day's game. The row names become test names and so must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    WhileTheTableIsLaidOut, SaveGameBusyTest,
    ::testing::Values(StartWhileBusy{"NewGameDuringARestore", true, [](GameControl& c) { c.StartNewGame(); }},
                      StartWhileBusy{"DailyGameDuringARestore", true,
                                     [](GameControl& c) { c.StartDailyGame({2024, 3, 6}); }},
                      StartWhileBusy{"RestartDuringARestore", true, [](GameControl& c) { c.RestartGame(); }},
                      StartWhileBusy{"NewGameDuringARestart", false, [](GameControl& c) { c.StartNewGame(); }},
                      StartWhileBusy{"DailyGameDuringARestart", false,
                                     [](GameControl& c) { c.StartDailyGame({2024, 3, 6}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

std::string PileJson(int anchorIndex, std::vector<CardData> cards) {
  return engine::ToJsonText(CardSlotData{anchorIndex, std::move(cards)});
}

// A whole saved game of a free game: the ace of diamonds up, a king and a short column on the
// table, the two of diamonds on the waste, every other card in the stock.
Store AWholeSavedGame() {
  // Each entry is suit, rank, face up. The suits 0, 1 and 2 are diamonds, hearts and spades, as
  // the expected names H4 and S5 show. The lines below pick the cards by their index here.
  const std::vector<CardData> placed{{0, 1, true}, {3, 13, true}, {2, 5, false}, {1, 4, true}, {0, 2, true}};
  // The five placed cards are left out, so the stock gets 52 - 5 = 47 cards, all face down, and no
  // card occurs twice.
  std::vector<CardData> stock;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank)
      if (std::none_of(placed.begin(), placed.end(), [&](const CardData& c) { return c.suit == suit && c.rank == rank; }))
        stock.push_back({suit, rank, false});
  Store store{{"Stats", R"({"score":15,"moves":3,"timeElapse":42})"},
              {"SaveHistory_CardSite_0", PileJson(0, {placed[0]})},
              {"SaveHistory_CardAnchor_7", PileJson(7, {placed[1]})},
              {"SaveHistory_CardAnchor_8", PileJson(8, {placed[2], placed[3]})},
              {"SaveHistory_CardDraw", PileJson(5, {placed[4]})},
              {"SaveHistory_CardDeck", PileJson(6, stock)},
              {"SaveHistory_GameType", "0"},
              {"SaveHistory_DateTime", "12/24/2026"},
              {"CardDeck", "the first position stays"}};
  // Empty piles get a record too. An empty text under one of these keys would make the whole saved
  // game count as absent.
  for (int i : {1, 2, 3}) store["SaveHistory_CardSite_" + std::to_string(i)] = PileJson(i, {});
  for (int i = 9; i <= 13; ++i) store["SaveHistory_CardAnchor_" + std::to_string(i)] = PileJson(i, {});
  return store;
}

// The three ways a start can end: the full table is rebuilt; the keys are left untouched and the
// table stays empty; or the saved game is cleared, with a copy kept and one line logged.
enum class Outcome { restored, noSavedGame, refused };

struct StoredGame {
  const char* name;
  const char* key;  // the key written over the whole saved game; null for none
  std::string value;
  Outcome outcome;
};

void PrintTo(const StoredGame& row, std::ostream* out) { *out << row.name; }

class SavedGameOnDiskTest : public SaveGameTest, public ::testing::WithParamInterface<StoredGame> {
 public:
  // The store has to be filled before the base SetUp, because starting the scene there is what
  // begins the restore. A null key leaves the handmade game whole.
  void SetUp() override {
    Store store = AWholeSavedGame();
    if (GetParam().key) store[GetParam().key] = GetParam().value;
    WriteStore(store);
    TableFixture::SetUp();
  }
  // As a member it exists before SetUp runs, so it also holds lines logged while the scene starts.
  engine::LogCapture log;
};

// The refusal names the key its copy went to; that copy holds every text the game was made of.
void ExpectKeptCopyOf(const Store& before, const engine::LogCapture& log) {
  std::string kept;
  // The marker is nine characters long, quote included, so the name runs from at + 9 to the next
  // quote. If several lines carry the marker, the last one counts.
  for (const auto& entry : log.entries())
    if (auto at = entry.text.find("kept as '"); at != std::string::npos)
      kept = entry.text.substr(at + 9, entry.text.find('\'', at + 9) - at - 9);
  ASSERT_EQ(kept.rfind("SaveHistory.unreadable-", 0), 0u) << "no copy named in the log";
  const auto copy = engine::ParseJson(GameSaveData::Instance()->Load(kept));
  ASSERT_TRUE(copy && copy->is_object());
  for (const std::string& key : SavedGameKeys())
    if (key != "MoveHistory") {
      const auto written = before.find(key);
      // The fallback text differs from an empty string, so a key left out of the copy fails even
      // where an empty text is expected.
      EXPECT_EQ(copy->value(key, std::string("(missing)")), written == before.end() ? "" : written->second) << key;
    }
}

TEST_P(SavedGameOnDiskTest, IsRestoredWholeOrNotAtAll) {
  // Read before the first step, while the restore is still waiting, so this is the store as SetUp
  // wrote it.
  const Store before = ReadSavedGame();
  Step(3);
  Settle();
  const int refusals = static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(), [](const auto& e) {
    return e.text.find("the saved game is not restored") != std::string::npos;
  }));
  switch (GetParam().outcome) {
    case Outcome::restored:
      EXPECT_EQ(CardsInPiles(), 52);
      ExpectDeckWhole();
      // The names are listed in the order of the record: the face-down five lies below the face-up
      // four.
      EXPECT_EQ(Names(MoveRule::anchorIndex + 1), (std::vector<std::string>{"S5", "H4"}));
      EXPECT_TRUE(Card(H, 4).flip);
      EXPECT_FALSE(Card(S, 5).flip);
      EXPECT_EQ(Stats::Instance()->score, 15);
      EXPECT_EQ(control->gameDateTime, (engine::Date{2026, 12, 24}));
      EXPECT_EQ(refusals, 0);
      break;
    case Outcome::noSavedGame:
      EXPECT_EQ(CardsInPiles(), 0);
      EXPECT_EQ(ReadSavedGame(), before) << "an incomplete saved game is left as it is";
      EXPECT_EQ(refusals, 0);
      break;
    case Outcome::refused:
      EXPECT_EQ(CardsInPiles(), 0) << "never a table with cards missing";
      EXPECT_TRUE(control->gameInit) << "the table waits for a new game";
      EXPECT_TRUE(SavedGameIsEmpty()) << "the unreadable saved game is cleared";
      {
        Store written = AWholeSavedGame();
        // Rebuilds what SetUp wrote, since the stored keys are cleared by now. Every row that
        // expects a refusal must name a key, because a null one cannot index the map.
        written[GetParam().key] = GetParam().value;
        ExpectKeptCopyOf(written, log);
      }
      EXPECT_EQ(GameSaveData::Instance()->Load("CardDeck"), "the first position stays");
      EXPECT_EQ(refusals, 1) << "one clear line says why";
      break;
  }
}

// An empty text means there is no saved game, while a text that is present but wrong means a
// refusal. The two of diamonds lies on the waste, so adding it to site 1 makes 53 cards, and
// emptying the waste leaves 51. Suits run from 0 to 3 and ranks from 1 to 13, so 4 and 14 are the
// first values outside. February 2024 had 29 days, so the 30th has the right form but is no date.
INSTANTIATE_TEST_SUITE_P(
    Corrupt, SavedGameOnDiskTest,
    ::testing::Values(
        StoredGame{"Whole", nullptr, "", Outcome::restored},
        StoredGame{"AnEmptyPileKey", "SaveHistory_CardSite_2", "", Outcome::noSavedGame},
        StoredGame{"NoStats", "Stats", "", Outcome::noSavedGame},
        StoredGame{"APileThatIsNotJson", "SaveHistory_CardAnchor_9", R"({"anchorIndex":9,"ca)", Outcome::refused},
        StoredGame{"APileOfTheWrongShape", "SaveHistory_CardAnchor_9", R"({"anchorIndex":9,"cards":{}})",
                   Outcome::refused},
        StoredGame{"ACardTwice", "SaveHistory_CardSite_1", PileJson(1, {{0, 2, true}}), Outcome::refused},
        StoredGame{"ACardMissing", "SaveHistory_CardDraw", PileJson(5, {}), Outcome::refused},
        StoredGame{"ASuitOutsideTheDeck", "SaveHistory_CardDraw", PileJson(5, {{4, 2, true}}), Outcome::refused},
        StoredGame{"ARankOutsideTheDeck", "SaveHistory_CardDraw", PileJson(5, {{0, 14, true}}), Outcome::refused},
        StoredGame{"ADateYearFirst", "SaveHistory_DateTime", "2026-12-24", Outcome::refused},
        StoredGame{"ADateWithAOneDigitMonth", "SaveHistory_DateTime", "1/24/2026", Outcome::refused},
        StoredGame{"ADateThatNeverWas", "SaveHistory_DateTime", "02/30/2024", Outcome::refused},
        StoredGame{"ADateWithMore", "SaveHistory_DateTime", "12/24/2026 10:00", Outcome::refused},
        StoredGame{"AGameTypeThatIsNeither", "SaveHistory_GameType", "2", Outcome::refused},
        StoredGame{"AGameTypeInWords", "SaveHistory_GameType", "daily", Outcome::refused},
        StoredGame{"StatsThatAreNotARecord", "Stats", "[15,3,42]", Outcome::refused}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
