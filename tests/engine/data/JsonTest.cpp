#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Card {
  int suit = 0;
  int rank = 0;
  bool flip = false;
  TOLVAREN_JSON_RECORD(Card, suit, rank, flip)
};

struct Pile {
  std::string type;
  std::vector<Card> cards;
};
TOLVAREN_JSON_RECORD_OUTSIDE(Pile, type, cards)

struct Texts {
  std::string text;
  double ratio = 0;
};
TOLVAREN_JSON_RECORD_OUTSIDE(Texts, text, ratio)

TEST(Json, RecordsAreCompactWithKeysInFieldOrder) {
  EXPECT_EQ(ToJsonText(Card{2, 13, true}), R"({"suit":2,"rank":13,"flip":true})");
  EXPECT_EQ(ToJsonText(Pile{"CardAnchor_7", {{0, 1, false}, {3, 12, true}}}),
            R"({"type":"CardAnchor_7","cards":[{"suit":0,"rank":1,"flip":false},)"
            R"({"suit":3,"rank":12,"flip":true}]})");
  EXPECT_EQ(ToJsonText(Pile{"CardDeck", {}}), R"({"type":"CardDeck","cards":[]})");
}

TEST(Json, ListsMapsAndBareValues) {
  EXPECT_EQ(ToJsonText(std::vector<int>{3, 1, 2}), "[3,1,2]");
  EXPECT_EQ(ToJsonText(7), "7");
  Json unlocks = Json::object();
  unlocks["BG09"] = true;
  unlocks["BG02"] = false;  // insertion order, not sorted
  EXPECT_EQ(ToJsonText(unlocks), R"({"BG09":true,"BG02":false})");
  EXPECT_EQ(ToJsonText(Texts{"a \"b\"\n\xC3\xA9", 0.5}), R"({"text":"a \"b\"\n)" "\xC3\xA9" R"(","ratio":0.5})");
}

TEST(Json, RoundTrip) {
  Pile pile{"CardSite_2", {{1, 1, true}, {1, 2, true}}};
  auto back = FromJsonText<Pile>(ToJsonText(pile));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->type, "CardSite_2");
  ASSERT_EQ(back->cards.size(), 2u);
  EXPECT_EQ(back->cards[1].rank, 2);
  EXPECT_TRUE(back->cards[1].flip);
}

TEST(Json, UnreadableTextGivesNothing) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"truncated", R"({"suit":2,"rank":)"},
      {"not json", "hello"},
      {"missing field", R"({"suit":2,"rank":13})"},
      {"wrong type", R"({"suit":"2","rank":13,"flip":true})"},
      {"array instead of record", "[1,2,3]"},
      {"bool as number", R"({"suit":2,"rank":13,"flip":1})"},
  };
  for (auto& c : cases) EXPECT_FALSE(FromJsonText<Card>(c.text)) << c.name;
  EXPECT_TRUE(FromJsonText<Card>(R"({"flip":false,"rank":1,"suit":0,"extra":5})"))
      << "order and extra keys do not matter when reading";
}

TEST(Json, UnreadableStoredValueLogsOncePerKey) {
  LogCapture log;
  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyA", ""));
  EXPECT_EQ(log.entries().size(), 0u) << "an empty value is simply absent";

  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyA", "{broken"));
  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyA", "{broken again"));
  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyB", "{broken"));
  ASSERT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("StoredTestKeyA"));
  EXPECT_TRUE(log.Contains("StoredTestKeyB"));

  auto card = FromStoredJson<Card>("StoredTestKeyA", R"({"suit":1,"rank":5,"flip":false})");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->rank, 5);
}

}  // namespace
}  // namespace engine
