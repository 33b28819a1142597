/*
 * Checks the player's settings object against the preferences store. Creating the object loads the
 * stored values, fills the gaps with defaults and writes nothing. Its public fields change in
 * memory only, until Save or a setter that sees a new value writes all twenty-three keys together.
 * The store's write counter shows when writing took place, so the tests can tell a skipped save
 * from one that wrote the same values again.
 */
#include "control/GameSetting.h"

#include "SettingsFixture.h"

namespace {

// One public int setting: its key in the store, the field that holds it, and its default. The
// pointer to member lets a loop reach the field as settings->*k.field.
struct IntKey {
  const char* key;
  int GameSetting::*field;
  int value;  // the default
};

// The sixteen settings that are plain public ints. Style and orientation are ints as well, but
// they are read through accessors and checked separately.
const IntKey kIntKeys[] = {
    {"hint", &GameSetting::hint, 1},
    {"sound", &GameSetting::sound, 1},
    {"cardMode", &GameSetting::cardMode, 1},
    {"timeMoves", &GameSetting::timeMoves, 1},
    {"leftHanded", &GameSetting::leftHanded, 0},
    {"scoring", &GameSetting::scoring, 1},
    {"googleSigned", &GameSetting::googleSigned, 0},
    {"notify", &GameSetting::notify, 1},
    {"rateNotice", &GameSetting::rateNotice, 1},
    {"newCardbackNotice", &GameSetting::newCardbackNotice, 1},
    {"firstPlay", &GameSetting::firstPlay, 1},
    {"inviteNotice", &GameSetting::inviteNotice, 1},
    {"newInviteCardbackNotice", &GameSetting::newInviteCardbackNotice, 1},
    {"relax", &GameSetting::relax, 0},
    {"speech", &GameSetting::speech, 0},
    {"fourColour", &GameSetting::fourColour, 0},
};

using GameSettingTest = SettingsFixture;

TEST_F(GameSettingTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
  // The first call to Instance() creates the object and loads the store, so a test that wants
  // stored values must write them before it.
  GameSetting* settings = GameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  for (auto& k : kIntKeys) EXPECT_EQ(settings->*k.field, k.value) << k.key;
  EXPECT_EQ(settings->backdrop(), "BG01");
  EXPECT_EQ(settings->cardback(), "Card-Back-BG-01");
  EXPECT_EQ(settings->style(), 0);
  EXPECT_EQ(settings->lastDailyNotice, "");
  EXPECT_EQ(settings->language(), "");
  EXPECT_EQ(settings->orientation(), 2);
  EXPECT_EQ(store().writeCount(), 0u);
}

TEST_F(GameSettingTest, CreationLoadsStoredValuesAndDefaultsTheRest) {
  store().SetInt("cardMode", 3);
  store().SetInt("leftHanded", 1);
  store().SetString("backdrop", "BG05");
  store().SetString("language", "French");
  store().SetInt("orientation", 0);
  store().SetString("sound", "0");  // a string under an int key is not the int

  GameSetting* settings = GameSetting::Instance();
  EXPECT_EQ(settings->cardMode, 3);
  EXPECT_EQ(settings->leftHanded, 1);
  EXPECT_EQ(settings->backdrop(), "BG05");
  EXPECT_EQ(settings->language(), "French");
  EXPECT_EQ(settings->orientation(), 0);
  // The text "0" was stored under this key, and the default 1 still applies: a value of the other
  // type is neither converted nor taken as 0.
  EXPECT_EQ(settings->sound, 1);
  EXPECT_EQ(settings->cardback(), "Card-Back-BG-01");
}

TEST_F(GameSettingTest, SaveWritesAllTwentyThreeKeysWithTheirTypes) {
  GameSetting* settings = GameSetting::Instance();
  settings->cardMode = 3;
  settings->sound = 0;
  settings->lastDailyNotice = "03/05/2024";
  settings->Save();

  // The count was 0 before, so a single Save makes one write for each key. The checks below name
  // twenty-two keys by type: sixteen from the table, four strings, style and orientation.
  EXPECT_EQ(store().writeCount(), 23u);
  for (auto& k : kIntKeys) {
    EXPECT_TRUE(store().HasInt(k.key)) << k.key;
    // The store tells ints from strings, and a key saved with the wrong type would be ignored at
    // the next load.
    EXPECT_FALSE(store().HasString(k.key)) << k.key;
  }
  for (const char* key : {"backdrop", "cardback", "lastDailyNotice", "language"}) {
    EXPECT_TRUE(store().HasString(key)) << key;
    EXPECT_FALSE(store().HasInt(key)) << key;
  }
  EXPECT_TRUE(store().HasInt("style"));
  EXPECT_TRUE(store().HasInt("orientation"));
  EXPECT_EQ(store().GetInt("cardMode"), 3);
  // The fallback 1 differs from the expected 0, so this passes only if 0 was really stored.
  EXPECT_EQ(store().GetInt("sound", 1), 0);
  EXPECT_EQ(store().GetInt("hint"), 1);
  EXPECT_EQ(store().GetString("lastDailyNotice"), "03/05/2024");
  EXPECT_EQ(store().GetString("cardback"), "Card-Back-BG-01");
  EXPECT_EQ(store().GetInt("orientation"), 2);
}

// One setter under test. setSame passes the default, setOther a different value, and changed reads
// the result back through the accessor. The lambdas capture nothing, which is what lets them
// convert to plain function pointers.
struct SetCase {
  const char* name;
  void (*setSame)(GameSetting&);
  void (*setOther)(GameSetting&);
  bool (*changed)(const GameSetting&);
};

const SetCase kSetCases[] = {
    {"Cardback", [](GameSetting& s) { s.SetCardback("Card-Back-BG-01"); },
     [](GameSetting& s) { s.SetCardback("Card-Back-BG-07"); },
     [](const GameSetting& s) { return s.cardback() == "Card-Back-BG-07"; }},
    {"CardFront", [](GameSetting& s) { s.SetCardFront(0); }, [](GameSetting& s) { s.SetCardFront(1); },
     [](const GameSetting& s) { return s.style() == 1; }},
    {"Backdrop", [](GameSetting& s) { s.SetBackdrop("BG01"); },
     [](GameSetting& s) { s.SetBackdrop("BG03"); },
     [](const GameSetting& s) { return s.backdrop() == "BG03"; }},
    {"Language", [](GameSetting& s) { s.SetLanguage(""); },
     [](GameSetting& s) { s.SetLanguage("ChineseSimplified"); },
     [](const GameSetting& s) { return s.language() == "ChineseSimplified"; }},
    {"Orientation", [](GameSetting& s) { s.SetOrientation(2); },
     [](GameSetting& s) { s.SetOrientation(1); },
     [](const GameSetting& s) { return s.orientation() == 1; }},
};

TEST_F(GameSettingTest, SetOperationsWriteOnlyOnAChange) {
  GameSetting* settings = GameSetting::Instance();
  for (const SetCase& c : kSetCases) {
    // The object is shared by all rows, so the count is taken afresh for each: the first row goes
    // from 0 to 23, the second from 23 to 46, and the five rows end at 115. Each row's default is
    // still in place when its turn comes, because no row changes the setting of another.
    uint64_t before = store().writeCount();
    c.setSame(*settings);
    EXPECT_EQ(store().writeCount(), before) << c.name << ": the same value writes nothing";
    c.setOther(*settings);
    EXPECT_TRUE(c.changed(*settings)) << c.name;
    EXPECT_EQ(store().writeCount(), before + 23) << c.name << ": a change saves all twenty-three";
    uint64_t after = store().writeCount();
    c.setOther(*settings);
    EXPECT_EQ(store().writeCount(), after) << c.name << ": setting it again writes nothing";
  }
}

TEST_F(GameSettingTest, ASetAlsoSavesPendingPublicChanges) {
  GameSetting* settings = GameSetting::Instance();
  // A plain assignment does not reach the store; the later SetBackdrop carries it along, because a
  // changed setter saves everything.
  settings->hint = 0;
  EXPECT_FALSE(store().HasKey("hint"));
  settings->SetBackdrop("BG09");
  EXPECT_EQ(store().GetInt("hint", 1), 0);
  EXPECT_EQ(store().GetString("backdrop"), "BG09");
}

}  // namespace
