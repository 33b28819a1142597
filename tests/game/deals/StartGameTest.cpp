/*
 * Runs whole games through the game control and checks how a deal begins, lands and is replayed. A
 * start may record a loss for the game it replaces, picks a table line or a shuffle, gathers the
 * old cards, deals them by animation and stores the stock and the seven columns as the first
 * position, which a restart reads back. The tests share the control, the saved data, the
 * statistics and the move history through singletons, so they set the draw mode, the seed or the
 * records before the start that depends on them. FinishDeal must run before the table is examined,
 * except where a test looks into the deal itself.
 */
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DealFixture.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/data/PrefsStore.h"
#include "../../engine/data/TempFolder.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
#include "table/CardDebug.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"

namespace {

using Layout = std::vector<std::vector<std::string>>;

// With faceUpOnly false the first half of the condition is true for every card, so this is the
// plain number of cards in the columns.
int TableauCount(const GameControl& control, bool faceUpOnly) {
  int n = 0;
  for (const CardAnchor* column : control.cardAnchorList)
    for (const CardBase* card : column->cardStack) n += !faceUpOnly || card->flip;
  return n;
}

class StartGameTest : public DealFixture {};

TEST_F(StartGameTest, AFreeDealGoesOneCardPerFrameWithFourDealSoundsThenStoresItsFirstPosition) {
  const int soundsBefore = SoundsPlayed(DealCardsAni::kDealSound);
  // Leaves the counters of an earlier game in the store, so that the empty record expected at the
  // end proves the new deal cleared them.
  GameSaveData::Instance()->Save("Stats", R"({"score":40,"moves":7,"time":90})");
  control->StartNewGame();
  int dealt = 0, faceUp = 0, frames = 0, dealingFrames = 0;
  // The frame limit ends the loop even if the deal never does; the checks after it then fail
  // instead of the test hanging.
  while (control->autoPlaying && frames++ < 2000) {
    EXPECT_FALSE(GameControl::Clickable()) << "the table takes no input while dealing";
    Step();
    // Skips the frames before the animation starts. Once one dealing frame is counted, frames with
    // the animation finished are counted as well.
    if (control->dealCardAni->finish && dealingFrames == 0) continue;  // rejected trial layouts come and go
    const int nowDealt = TableauCount(*control, false);
    const int nowUp = TableauCount(*control, true);
    // The frame that starts the animation may also run its next frame's step.
    if (dealingFrames++ > 0) EXPECT_LE(nowDealt - dealt, 1) << "more than one card dealt in a frame";
    EXPECT_LE(nowUp - faceUp, 1) << "more than one card turned in a frame";
    dealt = nowDealt;
    faceUp = nowUp;
  }
  // The first counted frame may already hold two steps, so one frame is taken off: 28 - 1 + 7 =
  // 34.
  EXPECT_GE(dealingFrames, 28 - 1 + 7) << "28 cards one per frame, then seven turns";
  EXPECT_EQ(SoundsPlayed(DealCardsAni::kDealSound) - soundsBefore, 4);
  // Must stay before Settle, which would let the closing wait run out and leave nothing to prove.
  EXPECT_TRUE(GameControl::Clickable()) << "the closing wait already takes input";
  Settle();
  // Columns of 1 to 7 cards take 28 of the 52, which leaves 24 for the stock.
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(control->cardAnchorList[i]->Count(), static_cast<int>(i + 1));
  EXPECT_EQ(control->cardDeck->Count(), 24);
  ExpectFreshDeal();
  EXPECT_EQ(control->gameType, GameControl::GameType::normal);

  GameSaveData& store = *GameSaveData::Instance();
  // The stored text must equal what the piles write now, so the first position is saved with its
  // final faces, after the last card has turned. The columns use the keys CardAnchor_7 to
  // CardAnchor_13.
  EXPECT_EQ(store.Load("CardDeck"), control->cardDeck->ToJsonString());
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(store.Load("CardAnchor_" + std::to_string(7 + i)), control->cardAnchorList[i]->ToJsonString());
  EXPECT_EQ(store.Load("Stats"), "");
  EXPECT_EQ(MoveHistory::Instance()->Pop(), std::nullopt) << "a new deal starts with nothing to undo";
}

TEST_F(StartGameTest, TheDebugDealLaysOutItsFixedColumns) {
  // Has to be set before the start, since the layout is chosen there.
  CardDebug::Instance()->isDebugOn = true;
  control->StartNewGame();
  FinishDeal();
  // Bottom card first, so the last name in each row is the one card of that column that lies face
  // up.
  const Layout expected{{"D2"},
                         {"S11", "C7"},
                         {"C6", "C12", "D4"},
                         {"S10", "D12", "S9", "H13"},
                         {"H4", "S1", "D10", "C2", "D9"},
                         {"S8", "C4", "H10", "H8", "H2", "D3"},
                         {"H12", "C5", "C3", "H7", "S5", "D13", "S4"}};
  EXPECT_EQ(Columns(), expected);
  ExpectFreshDeal();
}

TEST_F(StartGameTest, ADailyDealUsesTheLineOfItsDayInEveryYear) {
  SolvableData& data = *SolvableData::Instance();
  // 1 February is day 31 + 1 = 32, and the day is used as the index without taking one off.
  const auto line = CardSolvableRound::Parse(data.dailyRoundList[32 % data.dailyRoundList.size()]);
  ASSERT_TRUE(line);
  engine::LogCapture log;
  control->StartDailyGame({2025, 2, 1});
  FinishDeal();
  EXPECT_TRUE(log.Contains("dt.DayOfYear = 32"));
  EXPECT_EQ(Columns(), ColumnsOf(*line));
  EXPECT_EQ(control->gameType, GameControl::GameType::daily);
  EXPECT_EQ(control->gameDateTime, (engine::Date{2025, 2, 1}));
  ExpectFreshDeal();

  // 2024 is a leap year, but 1 February comes before the extra day and is day 32 there too. From
  // March on the numbers part: 1 March is day 60 in 2025 and day 61 in 2024.
  control->StartDailyGame({2024, 2, 1});
  FinishDeal();
  EXPECT_EQ(Columns(), ColumnsOf(*line)) << "the same day of another year deals the same tableau";
}

// A true result asks for a deal from the table, false allows a plain shuffle. The plain shuffle
// takes at least 6 wins, a ratio of at least 0.7 and a digit below 5: 7 of 10 with digit 4 gets
// it, with digit 5 not, and 699 of 1000 does not reach the digit at all.
TEST(WinRateRuleTest, OnlyGoodPlayersMayGetAPlainShuffle) {
  const struct {
    const char* name;
    int played, won, digit;
    bool solvable;
    bool asksDigit;
  } cases[] = {
      {"no game played", 0, 0, 9, true, false},
      {"ratio 0.7 with 7 wins, low digit", 10, 7, 4, false, true},
      {"ratio 0.7 with 7 wins, digit 5", 10, 7, 5, true, true},
      {"ratio 0.6", 10, 6, 0, true, false},
      {"five wins, perfect ratio", 5, 5, 0, true, false},
      {"six wins, perfect ratio, digit 9", 6, 6, 9, true, true},
      {"six wins, perfect ratio, digit 0", 6, 6, 0, false, true},
      {"just below 0.7", 1000, 699, 0, true, false},
  };
  for (const auto& c : cases) {
    // Counts the calls, because the digit must be drawn only when the record is good enough. A
    // needless draw would shift the random sequence for everything drawn after it.
    int asked = 0;
    const bool solvable = GameControl::WantsSolvableDeal(c.played, c.won, [&] {
      ++asked;
      return c.digit;
    });
    EXPECT_EQ(solvable, c.solvable) << c.name;
    EXPECT_EQ(asked > 0, c.asksDigit) << c.name;
  }
}

// A seed whose first draw of a digit 0..9 is below 5: a player allowed the plain shuffle gets it.
uint32_t SeedDrawingALowDigit() {
  // The search itself uses up one draw, so the caller has to seed again with the result before
  // starting a game.
  for (uint32_t seed = 1;; ++seed) {
    engine::Random::Seed(seed);
    if (engine::Random::Int(10) < 5) return seed;
  }
}

TEST_F(StartGameTest, TheWinRateCountsBothDrawModesAndAPoorOneDealsFromTheTable) {
  TotalStats& stats = *TotalStats::Instance();
  // Only the one-card mode gets a best time. The total must take it over and not let the other
  // mode's empty time win as the smaller number.
  stats.draw1ModelStats.bestTime = 200;
  const TotalStats::Stats total = stats.GetTotalStats();
  EXPECT_EQ(total.bestTime, 200) << "the one recorded best time stands for both";

  SolvableData& data = *SolvableData::Instance();
  // A copy, not a reference: the next statement replaces the list this string comes from.
  const std::string only = data.roundList.at(5);
  // With a single line left, the deal is known in advance whichever entry is picked, so a plain
  // shuffle would show in the columns.
  data.roundList = {only};
  // Either mode alone would earn a plain shuffle; together they make 6 wins of 10, a poor ratio.
  const struct {
    const char* name;
    int played1, won1, played3, won3;
  } cases[] = {{"one-card 6 of 6, three-card 0 of 4", 6, 6, 4, 0}, {"one-card 0 of 4, three-card 6 of 6", 4, 0, 6, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stats.draw1ModelStats.gamePlayed = c.played1;
    stats.draw1ModelStats.gameWon = c.won1;
    stats.draw3ModelStats.gamePlayed = c.played3;
    stats.draw3ModelStats.gameWon = c.won3;
    EXPECT_EQ(stats.GetTotalStats().gamePlayed, 10);
    EXPECT_EQ(stats.GetTotalStats().gameWon, 6);
    control->isWin = true;  // so the deal counts no loss and the record stays as set
    // The low digit makes a wrong count visible: judged on the 6 of 6 alone, the game would get a
    // plain shuffle. With 6 of 10 the ratio is 0.6 and the digit no longer matters.
    engine::Random::Seed(SeedDrawingALowDigit());
    control->StartNewGame();
    FinishDeal();
    EXPECT_EQ(Columns(), ColumnsOf(*CardSolvableRound::Parse(only)));
  }
}

TEST_F(StartGameTest, StartingOverAnUnfinishedGameRecordsOneLossOfTheCurrentMode) {
  SetDrawMode(3);
  TotalStats& stats = *TotalStats::Instance();
  control->StartNewGame();
  FinishDeal();
  EXPECT_EQ(stats.GetDraw3Stats().gamePlayed, 0) << "the first deal of the scene counts nothing";

  control->StartNewGame();
  FinishDeal();
  EXPECT_EQ(stats.GetDraw3Stats().gamePlayed, 1);
  EXPECT_EQ(stats.GetDraw3Stats().gameWon, 0);
  EXPECT_EQ(stats.GetDraw1Stats().gamePlayed, 0);
  // The loss must be in the store as well as in memory, and only the number of games played has
  // changed from zero.
  EXPECT_EQ(GameSaveData::Instance()->Load("draw3ModelStats"),
            R"({"gamePlayed":1,"gameWon":0,"winningStreak":0,"lastGameResult":false,"bestMoves":0,"bestScore":0,)"
            R"("bestTime":0,"cumulativeScore":0})");

  // Marks the game as won by hand, without the record of a win, so the count of 1 can change only
  // if the next start wrongly adds a loss.
  control->isWin = true;
  control->StartNewGame();
  FinishDeal();
  EXPECT_EQ(stats.GetDraw3Stats().gamePlayed, 1) << "a won game is not counted again as lost";

  control->RestartGame();
  Step(2);
  EXPECT_EQ(stats.GetDraw3Stats().gamePlayed, 1) << "a restart records nothing";
}

TEST_F(StartGameTest, TheTableRefusesTapsDuringTheDealAndTakesThemInTheClosingWait) {
  SetDrawMode(1);
  control->StartNewGame();
  while (control->dealCardAni->finish) Step();  // the animation has begun
  // Ten frames are well inside a deal that lasts at least 34.
  Step(10);
  TapStock();
  EXPECT_EQ(control->cardDraw->Count(), 0) << "a tap on the stock during the deal drew a card";
  while (control->autoPlaying) Step();
  // No Settle before this tap: the loop stops as soon as the deal releases the table, and the
  // closing wait is still running.
  TapStock();
  EXPECT_EQ(control->cardDraw->Count(), 1) << "a tap during the closing wait is taken";
}

// The eight first-position records, each pile's cards with their faces.
struct Snapshot {
  // The stock comes first, then the columns from left to right.
  std::vector<std::string> piles;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
// The waste and the four suit piles are not included, so tests that care about them check their
// counts separately.
Snapshot Take(const GameControl& control) {
  Snapshot shot{{control.cardDeck->ToJsonString()}};
  for (const CardAnchor* column : control.cardAnchorList) shot.piles.push_back(column->ToJsonString());
  return shot;
}

TEST_F(StartGameTest, RestartReplaysTheFirstPositionWithNothingToUndoAndZeroCounters) {
  SetDrawMode(1);
  control->StartDailyGame({2026, 12, 23});
  FinishDeal();
  const Snapshot first = Take(*control);
  // Three single draws move cards off the stock and raise the move counter, so both have something
  // to be set back from.
  for (int i = 0; i < 3; ++i) {
    TapStock();
    Settle();
  }
  ASSERT_EQ(control->cardDraw->Count(), 3);
  ASSERT_GT(Stats::Instance()->moves, 0);

  control->RestartGame();
  Step(2);
  Settle();
  EXPECT_EQ(Take(*control), first);
  EXPECT_EQ(control->cardDraw->Count(), 0);
  for (const CardSite* site : control->cardSiteList) EXPECT_EQ(site->Count(), 0);
  EXPECT_EQ(Stats::Instance()->moves, 0);
  EXPECT_EQ(Stats::Instance()->score, 0);
  EXPECT_EQ(MoveHistory::Instance()->Pop(), std::nullopt);
  // A restart keeps the kind of game and its date; only the cards and the counters go back.
  EXPECT_EQ(control->gameType, GameControl::GameType::daily);
  EXPECT_EQ(control->gameDateTime, (engine::Date{2026, 12, 23}));
  EXPECT_TRUE(GameControl::Clickable());
  ExpectDeckWhole();
  // Laid out on the piles again, not left where the reset put them.
  for (const CardAnchor* column : control->cardAnchorList)
    EXPECT_EQ(column->cardStack.front()->GetPosition(), column->GetPosition()) << column->type;
  for (const CardBase* card : control->cardDeck->cardStack)
    EXPECT_EQ(card->GetPosition(), control->cardDeck->GetPosition()) << CardName(*card);
}

TEST_F(StartGameTest, RestartRefusesADamagedFirstPositionAndLeavesTheGameAlone) {
  SetDrawMode(1);
  control->StartNewGame();
  FinishDeal();
  // Takes one card off the stock, so the table differs from the stored first position and a
  // restart that went through would show.
  TapStock();
  Settle();
  const Snapshot playing = Take(*control);
  GameSaveData& store = *GameSaveData::Instance();
  const std::string stock = store.Load("CardDeck");
  const std::string column0 = store.Load("CardAnchor_7");
  const std::string column1 = store.Load("CardAnchor_8");
  const std::string column2 = store.Load("CardAnchor_9");

  // Column 0 holds one card; column 1's record names it as well.
  const size_t cardAt = column0.find("{\"suit\"");
  const std::string column0Card = column0.substr(cardAt, column0.find('}', cardAt) - cardAt + 1);
  std::string twice = column1;
  // Puts the card and a comma right behind the opening bracket, ahead of the two cards already
  // listed, so the text stays valid JSON and only the duplicate is wrong.
  twice.insert(twice.find('[') + 1, column0Card + ",");

  // Each case damages one record and leaves the rest intact. An empty text counts as nothing
  // stored. The last suit is 4294967296, which becomes 0 when cut to 32 bits, so it has to be
  // refused before any narrowing.
  const struct {
    const char* name;
    const char* key;
    std::string value;
    const char* reason;
  } cases[] = {
      {"stock missing", "CardDeck", "", "nothing is stored under CardDeck"},
      {"column not JSON", "CardAnchor_9", "{\"anchorIndex\":9,", "CardAnchor_9 does not parse"},
      {"a card twice", "CardAnchor_8", twice, "2 times"},
      {"a card missing", "CardAnchor_7", R"({"anchorIndex":7,"cards":[]})", "0 times"},
      {"a card outside the deck", "CardAnchor_7", R"({"anchorIndex":7,"cards":[{"suit":5,"rank":1,"flip":true}]})",
       "not in the deck"},
      {"suit 2^32, which is not diamonds", "CardAnchor_7",
       R"({"anchorIndex":7,"cards":[{"suit":4294967296,"rank":1,"flip":true}]})", "CardAnchor_7 does not parse"},
  };
  for (const auto& c : cases) {
    store.Save(c.key, c.value);
    // A new capture for each case, so the single warning expected below belongs to this restart
    // alone.
    engine::LogCapture log;
    control->RestartGame();
    Step(2);
    // All records have to be checked before the first card is moved, or a fault found late would
    // leave the table half laid out.
    EXPECT_EQ(Take(*control), playing) << c.name << ": the game on the table changed";
    EXPECT_EQ(control->cardDraw->Count(), 1) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
    EXPECT_TRUE(log.Contains("Restart refused")) << c.name;
    EXPECT_TRUE(log.Contains(c.reason)) << c.name;
    // Puts back every record a case may have changed, so the next one starts from a sound first
    // position.
    store.Save("CardDeck", stock);
    store.Save("CardAnchor_7", column0);
    store.Save("CardAnchor_8", column1);
    store.Save("CardAnchor_9", column2);
  }
}

// Another program holds the store while the second deal lands: its first position is not
// stored, and what the store still holds is the first deal's, which Restart must not replay.
TEST_F(StartGameTest, RestartRefusesWhenTheStoreRefusedThisDealsFirstPosition) {
  TempFolder folder;
  // A store on disk is needed here because a second connection has to lock the same file. The
  // former store is kept and put back at the end, before the folder is removed.
  auto previous = engine::PrefsStore::Install(engine::PrefsStore::Open(folder.path()));
  SetDrawMode(1);
  control->StartNewGame();
  FinishDeal();
  const Snapshot firstDeal = Take(*control);

  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &holder), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, not at the first write, so the game's own
  // connection cannot store anything until the rollback.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine::LogCapture log;
  control->StartNewGame();
  FinishDeal();
  // Releases the lock before the restart. The store then works again and still holds the first
  // deal, so the refusal has to come from the game remembering that its own save failed.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  const Snapshot secondDeal = Take(*control);
  // Were both deals the same, replaying the wrong one could not be noticed.
  ASSERT_NE(secondDeal, firstDeal);
  EXPECT_TRUE(log.Contains("the first position of this deal could not be stored"));

  // Drops the warnings of the failed save, so the count below covers the restart only.
  log.Clear();
  control->RestartGame();
  Step(2);
  Settle();
  EXPECT_EQ(Take(*control), secondDeal) << "Restart replaced the game on the table";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("Restart refused, the first position of this deal was not stored"));

  // The next deal that lands is restartable again.
  control->StartNewGame();
  // This deal is stored while nothing holds the lock, which must also clear the memory of the
  // earlier failure.
  FinishDeal();
  const Snapshot thirdDeal = Take(*control);
  TapStock();
  Settle();
  control->RestartGame();
  Step(2);
  Settle();
  EXPECT_EQ(Take(*control), thirdDeal);
  engine::PrefsStore::Install(std::move(previous));
}

}  // namespace

namespace {

// A table with moves made: three draws and an ace, if one was uncovered, sent up.
void PlayAFewMoves(DealFixture& t, GameControl& control) {
  for (int i = 0; i < 3; ++i) {
    t.TapStock();
    t.Settle();
  }
  // Each column is looked at once, so an ace uncovered by the removal of another stays where it
  // is. The rank is read only if the column has a top card.
  for (CardAnchor* column : control.cardAnchorList)
    if (CardBase* top = column->GetTopCard(); top && top->rank == 1) {
      t.Tap(*top);
      t.Settle();
    }
}

// Goes through the whole deck and not the piles, so a card that belongs to no pile for a moment is
// found too.
bool AnyCardAtTheOrigin(const GameControl& control) {
  for (const CardBase* card : control.deck)
    if (card->GetPosition() == engine::Vec3{}) return true;
  return false;
}

TEST_F(StartGameTest, ANewDealAfterMovesLeavesNothingToUndoAndEveryCounterAtZero) {
  // Time moves only when the test says so, which makes the reading of 00:30 exact however many
  // frames are stepped.
  engine::FixedClock clock(1'767'000'000);
  SetDrawMode(1);
  control->StartNewGame();
  FinishDeal();
  PlayAFewMoves(*this, *control);
  // The moves above may have earned nothing, so a score is set by hand to give the new deal
  // something to clear.
  Stats::Instance()->score = 25;
  clock.AdvanceSeconds(30);
  Stats& stats = *Stats::Instance();
  ASSERT_GT(stats.moves, 0);
  ASSERT_EQ(stats.time(), "00:30");
  control->StartNewGame();
  FinishDeal();
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
  EXPECT_EQ(stats.score, 0);
  EXPECT_EQ(stats.moves, 0);
  EXPECT_EQ(stats.timeElapse, 0);
  EXPECT_EQ(stats.time(), "00:00");
  ExpectFreshDeal();
}

TEST_F(StartGameTest, RestartAfterAnAceWentUpTakesItBackToTheTableau) {
  CardDebug::Instance()->isDebugOn = true;  // the ace of spades lies under four cards of column 4
  control->StartNewGame();
  FinishDeal();
  const Snapshot first = Take(*control);
  // Move the ace up by hand: the debug deal has no ace on top.
  CardBase& ace = Card(S, 1);
  // The ace is second from the bottom, between H4 and D10, so it is erased from the middle of the
  // column. It has to leave there before it joins the suit pile, or it would stand in two piles.
  ace.slot->cardStack.erase(std::find(ace.slot->cardStack.begin(), ace.slot->cardStack.end(), &ace));
  control->cardSiteList[0]->AddCards({&ace});
  control->cardSiteList[0]->SetRefresh();
  Settle();
  control->RestartGame();
  Step(2);
  Settle();
  // The snapshot does not cover the suit piles, so an ace left up there is looked for here.
  for (const CardSite* site : control->cardSiteList) EXPECT_EQ(site->Count(), 0) << site->type;
  EXPECT_EQ(Take(*control), first);
  ExpectDeckWhole();
}

TEST_F(StartGameTest, ASecondStartDuringADealIsRefusedAndRecordsNoLoss) {
  SetDrawMode(1);
  control->StartNewGame();
  FinishDeal();
  control->StartNewGame();  // over an unfinished game: one loss
  Step(10);
  ASSERT_TRUE(control->autoPlaying);
  // All three requests come while the second deal runs. Each must be turned down before it changes
  // anything: the loss count stays at the 1 from the second start, and the game type does not
  // become daily.
  control->StartNewGame();
  control->StartDailyGame({2026, 3, 7});
  control->RestartGame();
  FinishDeal();
  EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gamePlayed, 1);
  EXPECT_EQ(control->gameType, GameControl::GameType::normal);
  ExpectFreshDeal();
}

TEST_F(StartGameTest, RestartShowsTheFirstPositionInTheFrameItIsAskedFor) {
  SetDrawMode(1);
  control->StartNewGame();
  FinishDeal();
  const Snapshot first = Take(*control);
  PlayAFewMoves(*this, *control);
  backend.PressKey('e', true);  // Ctrl+E, the desktop's restart
  // One frame and no Settle: the restart has to load the cards and place them before that frame
  // ends. Waiting longer would hide a frame drawn with cards in the wrong place.
  Step();
  EXPECT_EQ(Take(*control), first);
  EXPECT_FALSE(AnyCardAtTheOrigin(*control)) << "a card was drawn in the middle of the table";
  for (const CardAnchor* column : control->cardAnchorList)
    EXPECT_EQ(column->cardStack.front()->GetPosition(), column->GetPosition()) << column->type;
}

TEST_F(StartGameTest, ANewGameGathersTheOldCardsOntoTheStockInAGlideBeforeDealing) {
  SetDrawMode(1);
  control->StartNewGame();
  FinishDeal();
  PlayAFewMoves(*this, *control);
  const engine::Vec3 stock = control->cardDeck->GetPosition();
  // The three draws leave a card on the waste. The reference follows this card, so its place and
  // face can be read after it has left the pile.
  CardBase& wasteTop = *control->cardDraw->GetTopCard();
  const engine::Vec3 from = wasteTop.GetPosition();
  backend.PressKey('n', true);  // Ctrl+N, the desktop's new game
  Step();
  EXPECT_FALSE(AnyCardAtTheOrigin(*control)) << "a card was drawn in the middle of the table";
  // Covers the whole deck, so cards that already lie on the stock must have it as their target
  // too.
  for (const CardBase* card : control->deck) EXPECT_EQ(card->tweenPosition->to, stock) << CardName(*card);
  EXPECT_NE(wasteTop.GetPosition(), stock) << "the old cards vanished in one frame";
  EXPECT_GT(wasteTop.GetPosition().x, from.x) << "the waste card glides right, towards the stock";
  EXPECT_FALSE(wasteTop.flip);
  EXPECT_TRUE(control->dealCardAni->finish) << "the deal waits until the table is gathered";
  // Within these frames the glide has to end and the deal begin; a deal of at least 34 frames
  // cannot be over by then.
  Step(20);
  EXPECT_FALSE(control->dealCardAni->finish);
  FinishDeal();
  ExpectFreshDeal();
}


// A move leaves its piles to be laid out at their next frame; a new game asked for before then
// must still gather and deal (the trial layouts it weighs must not be what those piles lay out).
TEST_F(StartGameTest, ANewGameAskedForTheMomentAMoveEndsStillDeals) {
  const struct {
    const char* name;
    void (*move)(StartGameTest&);
  } cases[] = {
      {"a tap onto another column", [](StartGameTest& t) { t.Tap(t.Card(H, 7)); }},
      {"a drag onto another column",
       [](StartGameTest& t) { t.DragTo(t.Card(H, 7), t.Pile(MoveRule::anchorIndex + 3).GetEmptyPosition(1).front()); }},
  };
  SetDrawMode(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The only tableau move is the red seven onto the black eight, one rank higher and of the
    // other colour. It also leaves a face-down nine uncovered in the first column.
    Deal({{MoveRule::anchorIndex, {{D, 9, false}, {H, 7}}}, {MoveRule::anchorIndex + 3, {{S, 8}}}});
    Settle();
    c.move(*this);
    // Proves that the move was accepted. There is no Settle between it and the new game, since
    // settling would carry out the pending layout that the case depends on.
    ASSERT_EQ(Card(H, 7).slot, &Pile(MoveRule::anchorIndex + 3));
    control->StartNewGame();
    FinishDeal();
    ExpectFreshDeal();
    ExpectDeckWhole();
  }
}


// A table laid out anew ends the glides still under way on the old one: each would wait for ever
// for a card that the new layout puts elsewhere.
TEST_F(StartGameTest, ARestartOrANewDealEndsEveryGlideUnderWay) {
  const struct {
    const char* name;
    void (*layOutAnew)(GameControl&);
  } cases[] = {
      {"restart", [](GameControl& control) { control.RestartGame(); }},
      {"new game", [](GameControl& control) { control.StartNewGame(); }},
  };
  SetDrawMode(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh deal for each case gives the fourth column its four cards, with a face-up one to
    // send off.
    control->StartNewGame();
    FinishDeal();
    // The top card of a column sets off to the place below it, as a move onto the column would.
    CardSlot& column = Pile(MoveRule::anchorIndex + 3);
    // The card is sent to the column it already lies in, so a glide is under way without any
    // change to which cards the piles hold.
    column.moveCtrl->SmartMove({column.GetTopCard()}, nullptr);
    Step();
    c.layOutAnew(*control);
    // Serves the restart as well: when no deal is running, its loop ends at once and it only
    // settles the table.
    FinishDeal();
    // Every pile is checked, not just the one whose card was sent off. A controller left in
    // another state would still be waiting after the table has settled.
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot)
      EXPECT_EQ(pile->moveCtrl->state, MoveCardCtrl::State::none) << pile->type << " still waits for a glide";
    ExpectDeckWhole();
  }
}

}  // namespace
