// Numbered free deals: the number names the whole first position, survives a save, and the
// game menu, its number entry and the win screen show and take it.
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "control/UIGameWin.h"
#include "dialogs/UIDealNumber.h"
#include "dialogs/UIGameTipBox.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/TotalStats.h"
#include "table/DealNumber.h"
#include "table/MoveHistory.h"

namespace {

using Layout = std::vector<std::vector<std::string>>;

class DealNumberTest : public DialogFixture {
 protected:
  void Play(int number) {
    control->StartNumberedGame(number);
    FinishDeal();
  }
  std::vector<std::string> Stock() const { return Names(MoveRule::deckIndex); }
  void OpenMenu() {
    backend.PressKey('g');
    StepSeconds(0.3);
    // A fatal assertion in a helper leaves only the helper, so the calling test still runs on
    // after a failure here.
    ASSERT_TRUE(control->uiGameTipBox->IsShowing());
  }
  UIDealNumber* OpenEntry() {
    OpenMenu();
    TapOn(control->uiGameTipBox->uiDealNumberBtn);
    StepSeconds(0.6);
    UIDealNumber* entry = control->uiGameTipBox->uiDealNumberBox;
    // Expectations rather than assertions, because a fatal assertion cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(entry->IsShowing());
    EXPECT_FALSE(control->uiGameTipBox->IsShowing()) << "the menu makes way for the entry";
    return entry;
  }
  // Taps one key per character and uses the character's distance from '0' as the button index, so
  // the text may hold decimal digits only.
  void TypeOnKeypad(UIDealNumber& entry, const std::string& digits) {
    for (char c : digits) TapOn(entry.uiDigitBtn[c - '0']);
  }
};

// Worked out by hand from the generator the deals document describes (the number as the seed,
// Fisher–Yates from the end, reshuffled until the able-to-win filter passes, dealt round by
// round), not read back from the game.
const Layout kDeal48213{{"H9"},
                        {"C10", "S13"},
                        {"C2", "D4", "D2"},
                        {"S9", "D5", "H13", "S12"},
                        {"H4", "D3", "D6", "S3", "D12"},
                        {"D1", "S2", "H8", "S5", "C9", "C11"},
                        {"C7", "H1", "C3", "C4", "H3", "H5", "C6"}};
// The 24 cards left once the seven columns have taken 1 + 2 + ... + 7 = 28 of the 52.
const std::vector<std::string> kStock48213{"S11", "C5", "S7", "H10", "S6", "C12", "H6", "S4",
                                           "D8",  "S8", "D9", "C13", "S10", "H11", "D10", "D7",
                                           "H2",  "C8", "D13", "H12", "C1", "D11", "H7", "S1"};

TEST_F(DealNumberTest, ANumberGivesItsPinnedFirstPositionInBothDrawModesWhateverTheEnginesGeneratorSays) {
  for (int mode : {1, 3}) {
    SCOPED_TRACE("draw mode " + std::to_string(mode));
    SetDrawMode(mode);
    // Each draw mode seeds the engine's generator differently, 7919 and 23757. A deal that drew on
    // that generator would not give the same cards twice.
    engine::Random::Seed(static_cast<uint32_t>(mode * 7919));
    Play(48213);
    EXPECT_EQ(Columns(), kDeal48213);
    EXPECT_EQ(Stock(), kStock48213);
    ExpectFreshDeal();
    EXPECT_EQ(control->dealNumber, 48213);
  }
}

TEST_F(DealNumberTest, NumbersUpToTheTableSizeLayOutThatLineAndLargerOnesAShuffle) {
  const auto& table = SolvableData::Instance()->roundList;
  ASSERT_GT(table.size(), 2u);
  for (int number : {1, 42, static_cast<int>(table.size())}) {
    SCOPED_TRACE(number);
    Play(number);
    EXPECT_EQ(Columns(), ColumnsOf(*CardSolvableRound::Parse(table[number - 1])));
  }
  const int firstShuffle = static_cast<int>(table.size()) + 1;
  EXPECT_FALSE(DealNumber::Round(firstShuffle).has_value());
  Play(firstShuffle);
  EXPECT_NE(Columns(), ColumnsOf(*CardSolvableRound::Parse(table[0])));
  ExpectFreshDeal();
}

TEST_F(DealNumberTest, EveryFreeGameGetsANumberFromTheRangeTheWinRateRuleChooses) {
  const int tableSize = static_cast<int>(SolvableData::Instance()->roundList.size());
  // No wins yet: always a line of the table, and the number names it.
  for (int i = 0; i < 3; ++i) {
    control->StartNewGame();
    FinishDeal();
    ASSERT_TRUE(control->dealNumber.has_value());
    EXPECT_GE(*control->dealNumber, 1);
    EXPECT_LE(*control->dealNumber, tableSize);
    // Round gives a value only for numbers within the table, which the two range checks above have
    // just established.
    EXPECT_EQ(Columns(), ColumnsOf(*DealNumber::Round(*control->dealNumber)));
  }
  // The pick is random, so it is repeated. With false it must stay above the table and not exceed
  // the last number, which keeps the two ranges apart.
  for (int i = 0; i < 20; ++i) {
    const int plain = DealNumber::Pick(false);
    EXPECT_GT(plain, tableSize);
    EXPECT_LE(plain, DealNumber::kLast);
  }
  control->StartDailyGame(engine::Date{2024, 3, 5});
  FinishDeal();
  EXPECT_EQ(control->dealNumber, std::nullopt) << "a daily game keeps its date and has no number";
}

TEST_F(DealNumberTest, TextReadsOnlyWholeNumbersInRange) {
  using R = DealNumber::Reading;
  struct Case {
    const char* text;
    R reading;
    int number;
  };
  // Leading zeros are accepted, so 0042 reads as 42. A run of digits too long for a 64-bit integer
  // must come out as out of range instead of wrapping to some valid number. A sign, a letter or a
  // space makes the text not digits.
  for (const Case& c : {Case{"", R::empty, 0}, Case{"1", R::ok, 1}, Case{"0042", R::ok, 42},
                        Case{"999999", R::ok, 999999}, Case{"0", R::outOfRange, 0},
                        Case{"1000000", R::outOfRange, 0}, Case{"99999999999999999999999", R::outOfRange, 0},
                        Case{"12a", R::notDigits, 0}, Case{"-5", R::notDigits, 0}, Case{" 7", R::notDigits, 0}}) {
    const DealNumber::Parsed parsed = DealNumber::Parse(c.text);
    EXPECT_EQ(parsed.reading, c.reading) << '"' << c.text << '"';
    // The number is compared only for a successful reading; the zeros in the other rows are
    // fillers.
    if (c.reading == R::ok) EXPECT_EQ(parsed.number, c.number) << c.text;
  }
}

TEST_F(DealNumberTest, ASavedNumberedGameComesBackWithItsNumberAndAnOldSaveWithoutOne) {
  Play(48213);
  TapStock();
  Settle();
  control->SaveGameState();
  EXPECT_EQ(GameSaveData::Instance()->Load("SaveHistory_DealNumber"), "48213");
  Relaunch();
  Settle();
  EXPECT_EQ(control->dealNumber, 48213);
  OpenMenu();
  EXPECT_EQ(control->uiGameTipBox->uiDealNumber->text(), "Deal #48213");
  control->uiGameTipBox->Show(false);
  StepSeconds(0.6);

  // Saved before numbers existed, or with a number that does not read: the game still restores.
  for (const char* stored : {"", "4x8"}) {
    SCOPED_TRACE(stored);
    // Saving writes the number entry too, so the stored text has to be replaced after the save and
    // before the relaunch.
    control->SaveGameState();
    GameSaveData::Instance()->Save("SaveHistory_DealNumber", stored);
    Relaunch();
    Settle();
    EXPECT_FALSE(control->gameInit) << "the game was restored";
    EXPECT_EQ(control->dealNumber, std::nullopt);
    // Gives the game a number again, so the next pass also starts from a save that had one and not
    // from the empty result of this pass.
    control->dealNumber = 48213;
  }
}

TEST_F(DealNumberTest, ANumberDealtTheMomentARestoreEndsStillDealsWhole) {
  Play(12);
  TapStock();
  Settle();
  control->SaveGameState();
  Relaunch();
  // Steps one frame at a time and stops at the first frame on which the restore is over. Settling
  // instead would let that moment pass, and the new deal would no longer follow directly on the
  // restore.
  for (int i = 0; i < 20 && (control->gameInit || control->LayingOutTable()); ++i) Step();
  // The loop also ends after 20 steps, so this makes sure it did not simply run out while the
  // table was still being laid.
  ASSERT_FALSE(control->LayingOutTable());
  control->StartNumberedGame(48213);
  FinishDeal();
  EXPECT_EQ(Columns(), kDeal48213);
}

TEST_F(DealNumberTest, RestartKeepsTheNumberAndAWinClearsTheStoredOne) {
  Play(777);
  TapStock();
  Settle();
  control->RestartGame();
  Settle();
  EXPECT_EQ(control->dealNumber, 777);
  EXPECT_EQ(Columns(), ColumnsOf(*DealNumber::Round(777)));
  // Saving first puts 777 into the store, so the empty entry afterwards shows a real clearing and
  // not a number that was never written.
  control->SaveGameState();
  control->SetEmptyHistory();
  EXPECT_EQ(GameSaveData::Instance()->Load("SaveHistory_DealNumber"), "");
}

TEST_F(DealNumberTest, TheMenuShowsTheNumberOnlyForANumberedDealOnTheTable) {
  OpenMenu();
  EXPECT_EQ(control->uiGameTipBox->uiDealNumber->text(), "") << "no game yet";
  // The menu is closed and given time to go before each deal, so the next opening has to fill in
  // its label anew.
  control->uiGameTipBox->Show(false);
  StepSeconds(0.6);
  Play(48213);
  OpenMenu();
  EXPECT_EQ(control->uiGameTipBox->uiDealNumber->text(), "Deal #48213");
  control->uiGameTipBox->Show(false);
  StepSeconds(0.6);
  control->StartDailyGame(engine::Date{2024, 3, 5});
  FinishDeal();
  OpenMenu();
  EXPECT_EQ(control->uiGameTipBox->uiDealNumber->text(), "");
}

TEST_F(DealNumberTest, TheEntryPlaysTheTypedNumberAsAnOrdinaryFreeGame) {
  Play(12);
  TapStock();  // a game in progress, which the next deal counts as lost
  Settle();
  UIDealNumber* entry = OpenEntry();
  // Six digits go in and delete takes off the last: 482139 becomes 48213.
  TypeOnKeypad(*entry, "482139");
  TapOn(entry->uiDeleteBtn);
  EXPECT_EQ(entry->uiNumber->text(), "#48213");
  TapOn(entry->uiPlayBtn);
  StepSeconds(0.6);
  EXPECT_FALSE(entry->IsShowing());
  FinishDeal();
  EXPECT_EQ(control->dealNumber, 48213);
  EXPECT_EQ(Columns(), kDeal48213);
  EXPECT_EQ(control->gameType, GameControl::GameType::normal);
  const TotalStats::Stats one = TotalStats::Instance()->GetDraw1Stats();
  // Only deal 12 is counted so far. The deal just started has no result yet, so it adds neither a
  // game nor a win.
  EXPECT_EQ(one.gamePlayed, 1) << "the abandoned game counts as lost";
  EXPECT_EQ(one.gameWon, 0);
}

TEST_F(DealNumberTest, TheEntryExplainsAnEmptyOrTooLargeNumberAndDealsNothing) {
  Play(12);
  struct Case {
    const char* typed;
    const char* problem;
  };
  // The keypad has to accept all seven digits of 1000000, since the range is judged when play is
  // tapped, not while typing.
  for (const Case& c : {Case{"", "Enter a deal number."}, Case{"1000000", "Deal numbers run from 1 to 999999."},
                        Case{"0", "Deal numbers run from 1 to 999999."}}) {
    SCOPED_TRACE(c.typed);
    UIDealNumber* entry = OpenEntry();
    TypeOnKeypad(*entry, c.typed);
    TapOn(entry->uiPlayBtn);
    StepSeconds(0.6);
    EXPECT_TRUE(entry->IsShowing());
    EXPECT_EQ(entry->uiProblem->text(), c.problem);
    EXPECT_FALSE(control->autoPlaying) << "nothing is dealt";
    EXPECT_EQ(control->dealNumber, 12);
    // The entry stays open after a refused number, so it must be cancelled before the next pass
    // can open it again from the menu.
    TapOn(entry->uiCancelBtn);
    StepSeconds(0.6);
    EXPECT_FALSE(entry->IsShowing());
  }
}

TEST_F(DealNumberTest, TheKeyboardTypesDeletesAndPlays) {
  UIDealNumber* entry = OpenEntry();
  // The entry grows as 3, 31, 31, 314, 31, 315: the letter is ignored and code 8, backspace,
  // removes the 4.
  for (int key : {int{'3'}, int{'1'}, int{'x'}, int{'4'}, 8, int{'5'}}) {
    backend.PressKey(key);
    Step();
  }
  EXPECT_EQ(entry->entered(), "315");
  // Code 13 is the Enter key, which plays the number just as the play button does.
  backend.PressKey(13);
  StepSeconds(0.6);
  FinishDeal();
  EXPECT_EQ(control->dealNumber, 315);
  EXPECT_FALSE(entry->IsShowing());
}

TEST_F(DealNumberTest, TheBackKeyClosesOnlyTheEntry) {
  Play(12);
  TapStock();
  Settle();
  UIDealNumber* entry = OpenEntry();
  // Emptied after the entry is open, so any text found here later could only come from a save set
  // off by the back key.
  GameSaveData::Instance()->Save("Stats", "");
  backend.PressBack();
  StepSeconds(0.6);
  EXPECT_FALSE(entry->IsShowing());
  EXPECT_EQ(GameSaveData::Instance()->Load("Stats"), "") << "the back key did not reach the table, which saves";
  EXPECT_EQ(control->dealNumber, 12);
}

TEST_F(DealNumberTest, TheWinScreenNamesANumberedDealAndNotADailyOne) {
  Play(48213);
  control->uiGameWin->Show(true);
  control->uiGameWin->SetData();
  EXPECT_EQ(control->uiGameWin->uiDealNumber->text(), "Deal #48213");
  control->uiGameWin->Show(false);
  // The daily state is set by hand instead of playing a daily game, since the screen's label
  // depends on the controller's current values when SetData runs. The label still holds the
  // earlier number, so it must be cleared and not just left alone.
  control->gameType = GameControl::GameType::daily;
  control->dealNumber = std::nullopt;
  control->uiGameWin->Show(true);
  control->uiGameWin->SetData();
  EXPECT_EQ(control->uiGameWin->uiDealNumber->text(), "");
}

}  // namespace
