/*
 * Checks that a deal written as text is read into seven columns, written back in one fixed form,
 * and rejected with a fitting reason when malformed. Two spellings of one deal serve throughout:
 * the spaced one is mainly input, the tight one is the expected output and the base from which the
 * table of cases builds its variants.
 */
#include <gtest/gtest.h>

#include "solver/DealLine.h"

namespace solver {
namespace {

// Bars separate the columns, which hold 1 to 7 cards, 28 in all. A card is suit digit, dash, rank,
// so 0-11 is the jack of spades.
constexpr const char* kDebugLine =
    "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
    "|1-12 2-5 2-3 1-7 0-5 3-13 0-4";
constexpr const char* kCleanLine =
    "3-2|0-11 2-7|2-6 2-12 3-4|0-10 3-12 0-9 1-13|1-4 0-1 3-10 2-2 3-9|0-8 2-4 1-10 1-8 1-2 3-3"
    "|1-12 2-5 2-3 1-7 0-5 3-13 0-4";

TEST(DealLine, ReadsTheFileSuitDigits) {
    const auto parsed = ParseDealLine(kDebugLine);
    ASSERT_TRUE(parsed.ok) << parsed.reason;
    // The last card of each group is the column's top: the second group, "0-11 2-7", ends in the
    // seven of clubs.
    const std::array<Card, 7> tops = {{{Suit::Diamonds, 2},
                                       {Suit::Clubs, 7},
                                       {Suit::Diamonds, 4},
                                       {Suit::Hearts, 13},
                                       {Suit::Diamonds, 9},
                                       {Suit::Diamonds, 3},
                                       {Suit::Spades, 4}}};
    for (std::size_t i = 0; i < 7; ++i) {
        // ASSERT rather than EXPECT, since back() on an empty column would be undefined.
        ASSERT_EQ(parsed.columns[i].size(), i + 1) << "column " << i;
        EXPECT_EQ(parsed.columns[i].back(), tops[i]) << "top of column " << i;
    }
    EXPECT_EQ(parsed.columns[1].front(), (Card{Suit::Spades, 11}));
    EXPECT_TRUE(IsStandardTableau(parsed.columns));
    // Digits other than 0, 1 and 2 can thus mean diamonds, which the 9-3 case below builds on.
    EXPECT_EQ(SuitFromFileDigit(7), Suit::Diamonds);
}

TEST(DealLine, WritesTheCleanFormAndReadsItBack) {
    const auto parsed = ParseDealLine(kDebugLine);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(WriteDealLine(parsed.columns), kCleanLine);
    const auto again = ParseDealLine(WriteDealLine(parsed.columns));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.columns, parsed.columns);
}

struct LineCase {
    const char* name;
    std::string line;
    bool ok;
    const char* reasonPart;  // a word the rejection must give

    // GoogleTest finds this friend through its argument and prints a failing case by name and
    // line.
    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name << ": \"" << c.line << '"'; }
};

class DealLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(DealLineCases, ParsesOrRejectsWithAReason) {
    const LineCase& c = GetParam();
    const auto parsed = ParseDealLine(c.line);
    EXPECT_EQ(parsed.ok, c.ok) << parsed.reason;
    if (c.ok) {
        // Every accepted case holds the same deal, so one expected text serves them all.
        EXPECT_EQ(WriteDealLine(parsed.columns), kCleanLine);
    } else {
        EXPECT_NE(parsed.reason.find(c.reasonPart), std::string::npos) << parsed.reason;
    }
}

// A std::string, so the cases can append to it and cut it. substr(4) drops "3-2|", leaving six
// groups behind a replaced first one.
const std::string kClean = kCleanLine;

// Some cases pin down which rule applies. The eighth group repeats 0-1 from the fifth and passes
// only because it is not read. SixGroups also has a short last group, yet must be rejected for the
// number of groups. 9-3 reads as the three of diamonds, which the sixth group already holds, hence
// "twice".
INSTANTIATE_TEST_SUITE_P(
    Lines, DealLineCases,
    ::testing::Values(
        LineCase{"MessySpacing", kDebugLine, true, ""},
        LineCase{"DoubledSpacesAndTabs", "  3-2 |\t0-11  2-7|2-6 2-12   3-4 |0-10 3-12 0-9 1-13|1-4 0-1 3-10 2-2 3-9"
                                         "|0-8 2-4 1-10 1-8 1-2 3-3|1-12 2-5 2-3 1-7 0-5 3-13 0-4  ",
                 true, ""},
        LineCase{"CarriageReturnAtTheEnd", kClean + "\r", true, ""},
        LineCase{"LineFeedEndsTheLine", kClean + "\nnot a deal", true, ""},
        LineCase{"GroupsPastTheSeventhIgnored", kClean + "|0-1 0-2", true, ""},
        LineCase{"SixGroups", "3-2|0-11 2-7|2-6 2-12 3-4|0-10 3-12 0-9 1-13|1-4 0-1 3-10 2-2 3-9|0-8", false,
                 "groups"},
        LineCase{"EmptyLine", "", false, "groups"},
        LineCase{"PieceWithoutDash", "32|" + kClean.substr(4), false, "two integers"},
        LineCase{"PieceWithLetters", "3-x|" + kClean.substr(4), false, "two integers"},
        LineCase{"PieceWithThreeParts", "3-2-1|" + kClean.substr(4), false, "two integers"},
        LineCase{"NegativeRank", "3--2|" + kClean.substr(4), false, "two integers"},
        LineCase{"RankFourteen", "3-14|" + kClean.substr(4), false, "rank"},
        LineCase{"RankZero", "3-0|" + kClean.substr(4), false, "rank"},
        LineCase{"CardNamedTwice", "0-4|" + kClean.substr(4), false, "twice"},
        LineCase{"OtherDigitReadsAsDiamondsAndRepeats", "9-3|" + kClean.substr(4), false, "twice"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
