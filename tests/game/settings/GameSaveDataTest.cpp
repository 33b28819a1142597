/*
 * Checks the store of saved games and statistics, which keeps plain text as it is and records as
 * compact JSON under string keys. Loading a typed record gives none when the key is absent, empty
 * or unreadable, and unreadable text is first moved to a key of its own. LoadOrStore builds on
 * that: it puts a fresh record in place only where no text would be lost by it. The clock is fixed
 * where the name of such a key matters, since the name contains the time.
 */
#include "control/GameSaveData.h"

#include "../../engine/data/TempFolder.h"
#include "SettingsFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/FullStore.h"

namespace {

struct CardData {
  int suit = 0;
  int rank = 0;
  bool flip = false;
  // Names the fields that go into the JSON, in the order they are written.
  TOLVAREN_JSON_RECORD(CardData, suit, rank, flip)
};

using GameSaveDataTest = SettingsFixture;

TEST_F(GameSaveDataTest, StringsUnderKeys) {
  GameSaveData* data = GameSaveData::Instance();
  EXPECT_EQ(data->Load("SaveHistory_GameType"), "");
  EXPECT_FALSE(data->Exist("SaveHistory_GameType"));

  data->Save("SaveHistory_GameType", "1");
  data->Save("SaveHistory_DateTime", "03/05/2024");
  EXPECT_TRUE(data->Exist("SaveHistory_GameType"));
  EXPECT_EQ(data->Load("SaveHistory_GameType"), "1");
  EXPECT_EQ(data->Load("SaveHistory_DateTime"), "03/05/2024");

  // Exist tells an emptied key from an absent one, which Load cannot do, as both read as "".
  data->Save("Stats", "");
  EXPECT_TRUE(data->Exist("Stats")) << "an emptied key still exists";
  EXPECT_EQ(data->Load("Stats"), "");
}

TEST_F(GameSaveDataTest, RecordsAreStoredAsCompactJson) {
  GameSaveData* data = GameSaveData::Instance();
  data->Save("card", CardData{2, 13, true});
  EXPECT_EQ(data->Load("card"), R"({"suit":2,"rank":13,"flip":true})");
  auto card = data->Load<CardData>("card");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->suit, 2);
  EXPECT_EQ(card->rank, 13);
  EXPECT_TRUE(card->flip);

  data->Save("list", std::vector<int>{5, 3});
  EXPECT_EQ(data->Load("list"), "[5,3]");
}

TEST_F(GameSaveDataTest, TextIsStoredAsItIsNotAsJson) {
  GameSaveData* data = GameSaveData::Instance();
  data->Save("plain", "CardDeck");
  // The quotes must come back without added backslashes or outer quotes, which JSON encoding would
  // have brought in.
  data->Save("text", std::string("a \"b\""));
  EXPECT_EQ(data->Load("plain"), "CardDeck");
  EXPECT_EQ(data->Load("text"), "a \"b\"");
}

TEST_F(GameSaveDataTest, AbsentAndEmptyRecordsAreNoneAndKeepNothing) {
  GameSaveData* data = GameSaveData::Instance();
  // Saved before the capture begins, so the log holds only what the two loads write.
  data->Save("empty", "");
  engine::LogCapture log;
  EXPECT_FALSE(data->Load<CardData>("absent"));
  EXPECT_FALSE(data->Load<CardData>("empty"));
  EXPECT_EQ(log.entries().size(), 0u);
  EXPECT_FALSE(data->Exist("empty.unreadable-20240305-143009"));
}

TEST_F(GameSaveDataTest, AnUnreadableRecordIsKeptUnderAKeyOfItsOwnBeforeAnythingReplacesIt) {
  engine::FixedClock clock(1709649009);  // 2024-03-05 14:30:09 UTC
  GameSaveData* data = GameSaveData::Instance();
  // Cut off in the middle of a key, as a write that broke off would leave it.
  const std::string broken = R"({"suit":2,"ra)";
  data->Save("card", broken);
  engine::LogCapture log;
  EXPECT_FALSE(data->Load<CardData>("card"));
  EXPECT_EQ(data->Load("card.unreadable-20240305-143009"), broken);
  EXPECT_EQ(data->Load("card"), "") << "the original key now reads as absent";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("card.unreadable-20240305-143009")) << "the warning names where the text went";

  // Well-formed JSON this time, but 4294967296 is 2^32 and does not fit the int field suit. The
  // clock has not moved, so the name for the copy is already taken and this text goes to the same
  // name with "-2" added.
  const std::string other = R"({"suit":4294967296,"rank":1,"flip":false})";
  data->Save("card", other);
  EXPECT_FALSE(data->Load<CardData>("card"));
  EXPECT_EQ(data->Load("card.unreadable-20240305-143009"), broken) << "an earlier copy is never written over";
  EXPECT_EQ(data->Load("card.unreadable-20240305-143009-2"), other);
}

TEST_F(GameSaveDataTest, LoadOrStoreStoresAFreshRecordOnlyWhereNothingWouldBeLost) {
  engine::FixedClock clock(1709649009);
  GameSaveData* data = GameSaveData::Instance();
  const CardData fresh{1, 1, true};

  EXPECT_EQ(data->LoadOrStore("absent", fresh).rank, 1);
  EXPECT_EQ(data->Load("absent"), engine::ToJsonText(fresh)) << "stored at once";

  // The record has no flip, yet it counts as readable: rank 12 comes back instead of the fresh 1,
  // and the stored text does not gain the missing field.
  data->Save("kept", R"({"suit":3,"rank":12})");
  EXPECT_EQ(data->LoadOrStore("kept", fresh).rank, 12);
  EXPECT_EQ(data->Load("kept"), R"({"suit":3,"rank":12})") << "a readable record is not rewritten";

  engine::LogCapture quiet;
  // Text that cannot be read is moved first and only then replaced, so both the fresh record and
  // the old text are found afterwards.
  data->Save("broken", "{not a card");
  EXPECT_EQ(data->LoadOrStore("broken", fresh).rank, 1);
  EXPECT_EQ(data->Load("broken"), engine::ToJsonText(fresh));
  EXPECT_EQ(data->Load("broken.unreadable-20240305-143009"), "{not a card");
}

// A store that takes a small record but not the copy (as a nearly full disk would): the
// unreadable record stays where it was, and the fresh one is not stored over it.
TEST_F(GameSaveDataTest, AnUnreadableRecordTheStoreCannotKeepAsideIsNeverWrittenOver) {
  TempFolder folder;
  // Swaps the fixture's in-memory store for one in a folder, which RefuseKeptAsideCopies below is
  // pointed at. Install hands back the store it replaces, and that one is held for the end of the
  // test.
  auto previous = engine::PrefsStore::Install(engine::PrefsStore::Open(folder.path()));
  GameSaveData* data = GameSaveData::Instance();
  data->Save("record", "{812 games");
  ASSERT_TRUE(RefuseKeptAsideCopies(folder.path()));

  engine::LogCapture log;
  // The caller still gets a usable record, but it exists only in memory: the next check finds the
  // old text under the key.
  EXPECT_EQ(data->LoadOrStore("record", CardData{1, 1, false}).rank, 1) << "the game plays on with a fresh record";
  EXPECT_TRUE(log.Contains("could not be kept aside"));
  EXPECT_EQ(data->Load("record"), "{812 games") << "the unreadable text is still there for a later run";
  data->Save("small", "fits");
  EXPECT_EQ(data->Load("small"), "fits") << "other writes still land";
  // Puts the fixture's store back before the temporary folder goes out of scope.
  engine::PrefsStore::Install(std::move(previous));
}

}  // namespace
