/*
 * Checks which card backs and backdrops the game offers, and which of them are locked. The
 * catalogue tests hand names or a look-up straight to the static Catalogue functions, while the
 * test of the shipped folder starts a headless game and reads the list DataBackdrop holds. The
 * UnlockRecords tests work through the saved data: what a test wants read is saved before its
 * first IsUnlocked call, and the stored text is then compared with the answers.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../settings/SettingsFixture.h"
#include "control/GameSaveData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsStore.h"
#include "support/HeadlessGame.h"
#include "themes/DataBackdrop.h"
#include "themes/DataCardback.h"

namespace {

using Names = std::vector<std::string>;

// Both ends are included and numbers are padded to two digits, so Numbered(1, 3) gives the names
// ending in 01, 02 and 03.
Names Numbered(int from, int to) {
  Names names;
  for (int n = from; n <= to; ++n) names.push_back(fmt::format("Card-Back-BG-{:02d}", n));
  return names;
}

Names Join(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Catalogue asks its look-up about one sprite name at a time. The look-up here answers from a set
// and notes each question, which tells a name that was skipped from one that was asked for and
// missing.
TEST(ThemeCatalogue, CardBacksSkipTwelveAndEndAtTheFirstMissing) {
  struct Case {
    const char* name;
    Names atlas;
    Names expected;
  };
  const Case cases[] = {
      {"01-20: twelve is never offered", Numbered(1, 20), Join(Numbered(1, 11), Numbered(13, 20))},
      {"01-11 and 13-30: twelve skipped without a look-up", Join(Numbered(1, 11), Numbered(13, 30)),
       Join(Numbered(1, 11), Numbered(13, 30))},
      {"01-05 and 07-20: the gap at 06 ends the list", Join(Numbered(1, 5), Numbered(7, 20)), Numbered(1, 5)},
      {"no sprites at all", {}, {}},
  };
  for (const Case& c : cases) {
    const std::set<std::string> atlas(c.atlas.begin(), c.atlas.end());
    Names asked;
    const Names got = DataCardback::Catalogue([&](const std::string& sprite) {
      asked.push_back(sprite);
      return atlas.count(sprite) > 0;
    });
    EXPECT_EQ(got, c.expected) << c.name;
    // The result cannot show this by itself, so the questions are counted. In the second case a
    // look-up of 12 would also miss and end the list at 11.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Card-Back-BG-12"), 0) << c.name;
  }
  // A look-up that finds everything leaves only the upper limit to stop the list: 49 numbers less
  // the skipped one make 48.
  EXPECT_EQ(DataCardback::Catalogue([](const std::string&) { return true; }).size(), 48u) << "01-49 but 12";
}

TEST(ThemeCatalogue, BackdropsAreTheFolderWithoutItsThumbnails) {
  EXPECT_EQ(DataBackdrop::Catalogue({"BG01", "BG01-thumb", "BG02", "BG02-thumb", "BG10"}),
            (Names{"BG01", "BG02", "BG10"}));
}

TEST(ThemeCatalogue, TheShippedFolderListsSixteenBackdropsInOrder) {
  HeadlessGame game;
  game.Start();
  const Names& backdrops = DataBackdrop::Instance()->resourcesBackdrop;
  ASSERT_EQ(backdrops.size(), 16u);
  EXPECT_EQ(backdrops.front(), "BG01");
  EXPECT_EQ(backdrops.back(), "BG16");
  // Only listed names count: a thumbnail was filtered out of the list, and the path of a picture
  // elsewhere was never in it.
  EXPECT_TRUE(DataBackdrop::Instance()->IsInResource("BG07"));
  EXPECT_FALSE(DataBackdrop::Instance()->IsInResource("BG07-thumb"));
  EXPECT_FALSE(DataBackdrop::Instance()->IsInResource("/home/player/Pictures/lake.png"));
}

class UnlockRecords : public SettingsFixture {
 protected:
  // Reads the raw text from the save, so a test sees what was written and not just what the data
  // classes hold in memory.
  std::string Stored(const char* key) { return GameSaveData::Instance()->Load(key); }
};

TEST_F(UnlockRecords, AFreshInstallationLocksTheLockableThemesAndStoresThem) {
  EXPECT_FALSE(DataBackdrop::Instance()->IsUnlocked("BG05"));
  EXPECT_TRUE(DataBackdrop::Instance()->IsUnlocked("BG01"));
  EXPECT_TRUE(DataBackdrop::Instance()->IsUnlocked("BG07"));
  EXPECT_FALSE(DataCardback::Instance()->IsUnlocked("Card-Back-BG-14"));
  EXPECT_TRUE(DataCardback::Instance()->IsUnlocked("Card-Back-BG-01"));
  EXPECT_TRUE(DataCardback::Instance()->IsUnlocked("Card-Back-BG-20"));
  // The comparison is by text, so key order and spacing count. Only lockable names are in the
  // record; BG01 and BG07 are absent and therefore unlocked.
  EXPECT_EQ(Stored("backDropSave"),
            R"({"BG04":false,"BG05":false,"BG06":false,"BG10":false,"BG11":false,"BG12":false})");
  EXPECT_EQ(Stored("cardBackSave"),
            R"({"Card-Back-BG-05":false,"Card-Back-BG-06":false,"Card-Back-BG-07":false,"Card-Back-BG-08":false,)"
            R"("Card-Back-BG-14":false,"Card-Back-BG-15":false,"Card-Back-BG-16":false,"Card-Back-BG-17":false})");
}

// With no unlock record, statistics showing games played make the new record start with true for
// each lockable theme, where a fresh installation starts with false.
TEST_F(UnlockRecords, RecordedGamesWithoutRecordsUnlockEverything) {
  GameSaveData::Instance()->Save("draw3ModelStats", R"({"gamePlayed":2})");
  EXPECT_TRUE(DataBackdrop::Instance()->IsUnlocked("BG05"));
  EXPECT_TRUE(DataCardback::Instance()->IsUnlocked("Card-Back-BG-14"));
  EXPECT_EQ(Stored("backDropSave"), R"({"BG04":true,"BG05":true,"BG06":true,"BG10":true,"BG11":true,"BG12":true})");
  EXPECT_EQ(Stored("cardBackSave").find("false"), std::string::npos);
}

TEST_F(UnlockRecords, AStoredRecordIsReadAsItStands) {
  GameSaveData::Instance()->Save("draw1ModelStats", R"({"gamePlayed":9})");
  // An existing record wins over the nine games played: BG05 stays locked. BG06 is missing from it
  // and counts as unlocked, yet reading does not add it to the stored text.
  GameSaveData::Instance()->Save("backDropSave", R"({"BG04":true,"BG05":false})");
  EXPECT_TRUE(DataBackdrop::Instance()->IsUnlocked("BG04"));
  EXPECT_FALSE(DataBackdrop::Instance()->IsUnlocked("BG05"));
  EXPECT_TRUE(DataBackdrop::Instance()->IsUnlocked("BG06")) << "a name not in the record is unlocked";
  EXPECT_EQ(Stored("backDropSave"), R"({"BG04":true,"BG05":false})");
}

TEST_F(UnlockRecords, UnlockingStoresTheWholeRecordAndAnUnknownNameNothing) {
  DataCardback& data = *DataCardback::Instance();
  data.UnlockCardback("Card-Back-BG-15");
  EXPECT_TRUE(data.IsUnlocked("Card-Back-BG-15"));
  EXPECT_NE(Stored("cardBackSave").find(R"("Card-Back-BG-15":true)"), std::string::npos);
  // Any later store under this key would overwrite the marker, so finding it intact proves that
  // the unknown names wrote nothing.
  GameSaveData::Instance()->Save("cardBackSave", "sentinel");
  data.UnlockCardback("Card-Back-BG-99");
  DataBackdrop::Instance()->UnlockBackdrop("BG99");
  EXPECT_EQ(Stored("cardBackSave"), "sentinel") << "an unknown name stores nothing";
  EXPECT_FALSE(data.IsUnlocked("Card-Back-BG-05"));
}

TEST_F(UnlockRecords, AnUnreadableRecordIsKeptAsideAndRebuilt) {
  // The time is fixed before the record is first read because it becomes part of the key for the
  // kept text: 14:30:09 gives the ending 143009.
  engine::FixedClock clock(1709649009);  // 2024-03-05 14:30:09 UTC
  engine::LogCapture log;
  GameSaveData::Instance()->Save("draw1ModelStats", R"({"gamePlayed":1})");
  // This is valid JSON, but it holds a string where a boolean belongs, which is enough to make the
  // record unreadable. The rebuilt one is all true because a game has been played.
  GameSaveData::Instance()->Save("backDropSave", R"({"BG04":"yes"})");
  EXPECT_TRUE(DataBackdrop::Instance()->IsUnlocked("BG04"));
  EXPECT_EQ(Stored("backDropSave"), R"({"BG04":true,"BG05":true,"BG06":true,"BG10":true,"BG11":true,"BG12":true})");
  EXPECT_EQ(Stored("backDropSave.unreadable-20240305-143009"), R"({"BG04":"yes"})")
      << "the unreadable text is kept under a key of its own";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
