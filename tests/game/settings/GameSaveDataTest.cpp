#include "control/GameSaveData.h"

#include "SettingsFixture.h"
#include "engine/core/Log.h"

namespace {

struct CardData {
  int suit = 0;
  int rank = 0;
  bool flip = false;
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
  data->Save("text", std::string("a \"b\""));
  EXPECT_EQ(data->Load("plain"), "CardDeck");
  EXPECT_EQ(data->Load("text"), "a \"b\"");
}

TEST_F(GameSaveDataTest, UnreadableRecordsAreNone) {
  GameSaveData* data = GameSaveData::Instance();
  data->Save("empty", "");
  data->Save("broken", R"({"suit":2,"ra)");
  engine::LogCapture log;
  EXPECT_FALSE(data->Load<CardData>("absent"));
  EXPECT_FALSE(data->Load<CardData>("empty"));
  EXPECT_EQ(log.entries().size(), 0u);
  EXPECT_FALSE(data->Load<CardData>("broken"));
  EXPECT_FALSE(data->Load<CardData>("broken"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "logged once per key";
}

}  // namespace
