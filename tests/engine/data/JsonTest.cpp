/*
 * Checks the JSON layer in both directions: records to compact text and text back to records. The
 * two macros list the fields of a record, and that list serves writing, reading and nesting.
 * Reading gives an optional, empty when a value doesn't fit its field, so an out-of-range integer
 * is refused rather than narrowed. FromStoredJson adds a warning for unreadable stored text, held
 * to one per key.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Card {
  // The defaults matter beyond construction: a field absent from the text reads as its default.
  int suit = 0;
  int rank = 0;
  bool flip = false;
  // The order of the names here is the order of the keys in the text.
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
  // Quotes and line breaks are escaped while UTF-8 bytes pass through. The expected text is joined
  // from pieces because a raw string would take \xC3 as four characters.
  EXPECT_EQ(ToJsonText(Texts{"a \"b\"\n\xC3\xA9", 0.5}), R"({"text":"a \"b\"\n)" "\xC3\xA9" R"(","ratio":0.5})");
}

TEST(Json, RoundTrip) {
  Pile pile{"CardSite_2", {{1, 1, true}, {1, 2, true}}};
  auto back = FromJsonText<Pile>(ToJsonText(pile));
  // Stops the test here if nothing was read, since the lines below dereference the optional.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->type, "CardSite_2");
  ASSERT_EQ(back->cards.size(), 2u);
  EXPECT_EQ(back->cards[1].rank, 2);
  EXPECT_TRUE(back->cards[1].flip);
}

TEST(Json, UnreadableTextGivesNothing) {
  // Three kinds of failure share one result: text that isn't JSON, JSON of the wrong shape, and a
  // value that doesn't fit its field.
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"truncated", R"({"suit":2,"rank":)"},
      {"not json", "hello"},
      {"wrong type", R"({"suit":"2","rank":13,"flip":true})"},
      {"null for a number", R"({"suit":null,"rank":13,"flip":true})"},
      {"array instead of record", "[1,2,3]"},
      {"flag neither bool nor 0/1", R"({"suit":2,"rank":13,"flip":2})"},
      {"flag as text", R"({"suit":2,"rank":13,"flip":"true"})"},
  };
  for (auto& c : cases) EXPECT_FALSE(FromJsonText<Card>(c.text)) << c.name;
  EXPECT_FALSE(FromJsonText<Pile>(R"({"type":"CardDeck","cards":[7]})")) << "a card that is not a record";
}

// What a stored record a little off reads as: plain meanings are read, anything else is refused.
TEST(Json, RecordsReadLenientlyWhereTheMeaningIsPlain) {
  // Numbers are judged by value, not spelling: 1.3e1 is whole and reads as 13, while 2.5 is
  // refused. The range must be checked before narrowing: 4294967301 is 2^32 + 5 and would become 5
  // in a 32-bit int.
  struct Case {
    const char* name;
    const char* text;
    std::optional<Card> read;
  } cases[] = {
      {"exact", R"({"suit":2,"rank":13,"flip":true})", Card{2, 13, true}},
      {"flag as 1", R"({"suit":2,"rank":13,"flip":1})", Card{2, 13, true}},
      {"flag as 0", R"({"suit":2,"rank":13,"flip":0})", Card{2, 13, false}},
      {"missing field keeps its default", R"({"suit":2,"rank":13})", Card{2, 13, false}},
      {"extra field and other order", R"({"flip":true,"extra":[1],"rank":1,"suit":3})", Card{3, 1, true}},
      {"whole float", R"({"suit":2.0,"rank":1.3e1,"flip":false})", Card{2, 13, false}},
      {"int's limits", R"({"suit":-2147483648,"rank":2147483647,"flip":false})",
       Card{-2147483648, 2147483647, false}},
      {"one beyond int", R"({"suit":2147483648,"rank":1,"flip":false})", std::nullopt},
      {"one below int", R"({"suit":-2147483649,"rank":1,"flip":false})", std::nullopt},
      {"2^32 is not 0", R"({"suit":4294967296,"rank":1,"flip":false})", std::nullopt},
      {"2^32 + 5 is not 5", R"({"suit":2,"rank":4294967301,"flip":false})", std::nullopt},
      {"beyond 64 bits", R"({"suit":99999999999999999999,"rank":1,"flip":false})", std::nullopt},
      {"huge float", R"({"suit":1e308,"rank":1,"flip":false})", std::nullopt},
      {"huge negative float", R"({"suit":-1e308,"rank":1,"flip":false})", std::nullopt},
      {"float just past int", R"({"suit":2147483648.0,"rank":1,"flip":false})", std::nullopt},
      {"fraction", R"({"suit":2.5,"rank":1,"flip":false})", std::nullopt},
      {"flag 1.0 is not plain", R"({"suit":2,"rank":1,"flip":1.0})", std::nullopt},
  };
  for (const auto& c : cases) {
    auto card = FromJsonText<Card>(c.text);
    // An ASSERT, so that c.read isn't dereferenced below when it is empty.
    ASSERT_EQ(card.has_value(), c.read.has_value()) << c.name;
    if (!card) continue;
    EXPECT_EQ(card->suit, c.read->suit) << c.name;
    EXPECT_EQ(card->rank, c.read->rank) << c.name;
    EXPECT_EQ(card->flip, c.read->flip) << c.name;
  }
}

TEST(Json, ListsAndOtherFieldTypesReadWithTheSameRules) {
  EXPECT_EQ(FromJsonText<std::vector<int>>("[3,1,2]"), (std::vector<int>{3, 1, 2}));
  EXPECT_FALSE(FromJsonText<std::vector<int>>("[3,4294967296]")) << "one bad element spoils the list";
  // INT64_MIN is the lowest value that fits; the number in the next check is 2^63, one above the
  // highest.
  EXPECT_EQ(FromJsonText<std::vector<int64_t>>("[4294967301,-9223372036854775808]"),
            (std::vector<int64_t>{4294967301, INT64_MIN}));
  EXPECT_FALSE(FromJsonText<std::vector<int64_t>>("[9223372036854775808]"));
  EXPECT_FALSE(FromJsonText<std::vector<int64_t>>("[9.3e18]")) << "a float past int64 does not convert";
  EXPECT_FALSE(FromJsonText<std::vector<uint8_t>>("[256]"));
  // A negative number must not wrap round to a large unsigned one.
  EXPECT_FALSE(FromJsonText<std::vector<unsigned>>("[-1]"));
  EXPECT_EQ(FromJsonText<std::vector<float>>("[0.5,2]"), (std::vector<float>{0.5f, 2.0f}));
  EXPECT_FALSE(FromJsonText<std::vector<float>>("[1e300]")) << "beyond float";

  auto texts = FromJsonText<Texts>(R"({"ratio":1e300})");
  ASSERT_TRUE(texts) << "a double holds 1e300";
  EXPECT_EQ(texts->ratio, 1e300);
  EXPECT_EQ(texts->text, "");
  EXPECT_FALSE(FromJsonText<Texts>(R"({"text":5})"));
  auto nested = FromJsonText<Pile>(R"({"cards":[{"rank":4,"flip":1}]})");
  ASSERT_TRUE(nested);
  ASSERT_EQ(nested->cards.size(), 1u);
  EXPECT_EQ(nested->cards[0].suit, 0) << "a missing field of a nested record keeps its default";
  EXPECT_EQ(nested->cards[0].rank, 4);
  EXPECT_TRUE(nested->cards[0].flip);
}

TEST(Json, UnreadableStoredValueLogsOncePerKey) {
  LogCapture log;
  // The memory of warned keys outlives a call, so these keys should belong to this test alone; a
  // warning given elsewhere would lower the counts.
  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyA", ""));
  EXPECT_EQ(log.entries().size(), 0u) << "an empty value is simply absent";

  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyA", "{broken"));
  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyA", "{broken again"));
  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyB", "{broken"));
  // Three failures but two keys: the second text under StoredTestKeyA is as broken as the first
  // and stays silent.
  ASSERT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("StoredTestKeyA"));
  EXPECT_TRUE(log.Contains("StoredTestKeyB"));

  log.Clear();
  // A key not used before, or the warning would be withheld. Escaping makes the text longer than
  // its 250,000 bytes, so the limit has to hold for the escaped form.
  EXPECT_FALSE(FromStoredJson<Card>("StoredTestKeyC", std::string(250'000, '\x01')));
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_LT(log.entries()[0].text.size(), 600u) << "the text is cut short";
  EXPECT_EQ(log.entries()[0].text.find('\x01'), std::string::npos) << "raw control bytes are escaped";

  // The earlier warning silences the log for this key but doesn't block reading it.
  auto card = FromStoredJson<Card>("StoredTestKeyA", R"({"suit":1,"rank":5,"flip":false})");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->rank, 5);
}

}  // namespace
}  // namespace engine
