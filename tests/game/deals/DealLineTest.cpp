/*
 * Checks how one text line of a deal table becomes a round of seven columns, and how a whole table
 * is read line by line. kClean is the reference: messy variants of it must give the same cards,
 * while damaged lines must give no round and a reason. Names turns a round into text so that two
 * can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "table/CardSolvableRound.h"
#include "table/SolvableData.h"

namespace {

using Columns = std::vector<std::vector<std::string>>;

// The letters follow the numeric values of Suit, not the digits of the file: file digit 0 means
// spades, while index 0 here is D.
Columns Names(const CardSolvableRound& round) {
  static const char* suits = "DHSC";
  Columns out;
  for (const auto& group : round.cardList) {
    auto& column = out.emplace_back();
    for (const CardSolvableItem& item : group)
      column.push_back(std::string(1, suits[static_cast<int>(item.suit)]) + std::to_string(item.rank));
  }
  return out;
}

// Seven groups of 1 to 7 cards, 28 in all. A piece is a suit digit, a dash and a rank, so 3-12 is
// the queen of diamonds.
constexpr const char* kClean = "1-1|2-9 1-4|0-1 1-6 0-6|3-12 1-9 0-12 3-6|2-6 2-1 3-4 0-3 3-3|"
                               "0-13 3-8 3-10 0-5 0-7 1-5|1-12 2-11 1-2 1-11 2-3 2-4 2-8";

// Digits outside 0 to 3, a negative one too, come out as diamonds instead of as an error.
TEST(DealLineTest, FileDigitsMapToTheGamesSuits) {
  const struct {
    int digit;
    Suit suit;
  } cases[] = {{0, Suit::Spades}, {1, Suit::Hearts}, {2, Suit::Clubs}, {3, Suit::Diamonds},
               {4, Suit::Diamonds}, {9, Suit::Diamonds}, {-1, Suit::Diamonds}};
  for (const auto& c : cases) EXPECT_EQ(CardSolvableItem::TranslateFileSuit(c.digit), c.suit) << "digit " << c.digit;
}

TEST(DealLineTest, MessySpacingAndLineEndsReadAsTheCleanLine) {
  const auto clean = CardSolvableRound::Parse(kClean);
  ASSERT_TRUE(clean);
  // In turn: spare spaces round pieces and bars, a carriage return left at the end, and further
  // groups after the seventh, whose text need not even be a card.
  const char* messy[] = {
      " 1-1 |  2-9  1-4| 0-1 1-6   0-6 |3-12 1-9 0-12 3-6|2-6 2-1 3-4 0-3 3-3 |"
      "0-13 3-8 3-10 0-5 0-7 1-5|  1-12 2-11 1-2 1-11 2-3 2-4 2-8  ",
      "1-1|2-9 1-4|0-1 1-6 0-6|3-12 1-9 0-12 3-6|2-6 2-1 3-4 0-3 3-3|"
      "0-13 3-8 3-10 0-5 0-7 1-5|1-12 2-11 1-2 1-11 2-3 2-4 2-8\r",
      "1-1|2-9 1-4|0-1 1-6 0-6|3-12 1-9 0-12 3-6|2-6 2-1 3-4 0-3 3-3|"
      "0-13 3-8 3-10 0-5 0-7 1-5|1-12 2-11 1-2 1-11 2-3 2-4 2-8|3-1 3-2|ignored",
  };
  for (const char* line : messy) {
    const auto parsed = CardSolvableRound::Parse(line);
    ASSERT_TRUE(parsed) << line;
    EXPECT_EQ(Names(*parsed), Names(*clean)) << line;
  }
}

TEST(DealLineTest, MalformedLinesAreRefusedWithAReason) {
  // The repeated 1-4 stands in the second and the seventh group, so duplicates have to be looked
  // for across the whole line.
  const struct {
    const char* name;
    const char* line;
  } cases[] = {
      {"six groups", "1-1|2-9 1-4|0-1 1-6 0-6|3-12 1-9 0-12 3-6|2-6 2-1 3-4 0-3 3-3|0-13 3-8"},
      {"a piece without a dash", "1-1|2-9 14|0-1|3-12|2-6|0-13|1-12"},
      {"a piece with letters", "1-1|2-9 1-x|0-1|3-12|2-6|0-13|1-12"},
      {"a rank of 0", "1-1|2-9 1-0|0-1|3-12|2-6|0-13|1-12"},
      {"a rank of 14", "1-1|2-9 1-14|0-1|3-12|2-6|0-13|1-12"},
      {"a card named twice", "1-1|2-9 1-4|0-1|3-12|2-6|0-13|1-4"},
      {"an empty line", ""},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(CardSolvableRound::Parse(c.line, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name << " gives no reason";
  }
}

TEST(DealLineTest, ATableKeepsGoodLinesAndNamesEachBadOneByLineNumber) {
  const std::string text = std::string(kClean) + "\n" +  // line 1
                           "\n" +                          // line 2: empty, skipped silently
                           "1-1|2-9|0-1\n" +               // line 3: too few groups
                           std::string(kClean) + "\r\n" +  // line 4
                           "1-1|2-9 1-99|0-1|3-12|2-6|0-13|1-12";  // line 5, no line end
  engine::LogCapture log;
  // Empty lines are counted although they are skipped, so the short line is reported as 3 and not
  // as 2.
  const auto lines = SolvableData::ReadTable(text, "tables/ey");
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("tables/ey line 3")) << "the short line is named";
  EXPECT_TRUE(log.Contains("tables/ey line 5")) << "the bad rank is named";
  EXPECT_FALSE(log.Contains("line 2"));
}

}  // namespace
