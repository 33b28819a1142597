/*
 * Runs the CSV parser over a table of texts and compares the rows it returns, cell by cell, as one
 * googletest case per entry.
 */
#include "engine/data/Csv.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CsvCase {
  const char* name;
  const char* text;
  // Rows may differ in length: a short row is expected as it stands, not padded to the header's
  // width.
  std::vector<CsvRow> rows;
};

class Csv : public ::testing::TestWithParam<CsvCase> {};

TEST_P(Csv, Parses) { EXPECT_EQ(ParseCsv(GetParam().text), GetParam().rows); }

// Quotes decide what a line break means: outside them CR LF ends a row and is dropped, inside them
// both bytes stay in the cell. A key followed by two commas makes three cells, the last two empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Csv,
    ::testing::Values(
        CsvCase{"Plain", "KEY,English,French\nYes,Yes,Oui\n",
                {{"KEY", "English", "French"}, {"Yes", "Yes", "Oui"}}},
        CsvCase{"CrLf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"NoFinalLineBreak", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"QuotedComma", "k,\"one, two\"\n", {{"k", "one, two"}}},
        CsvCase{"DoubledQuotes", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
        CsvCase{"LineBreakInCell", "k,\"line one\nline two\",x\n", {{"k", "line one\nline two", "x"}}},
        CsvCase{"CrLfInCellKept", "k,\"a\r\nb\"\r\n", {{"k", "a\r\nb"}}},
        CsvCase{"MissingCells", "a,b,c\nk,v\nonly\n", {{"a", "b", "c"}, {"k", "v"}, {"only"}}},
        CsvCase{"EmptyCells", "k,,\n", {{"k", "", ""}}},
        CsvCase{"BlankLinesSkipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        CsvCase{"ByteOrderMark", "\xEF\xBB\xBFKEY,English\n", {{"KEY", "English"}}},
        CsvCase{"Utf8", "k,\xE4\xBD\xA0\xE5\xA5\xBD\n", {{"k", "\xE4\xBD\xA0\xE5\xA5\xBD"}}},
        CsvCase{"QuotedEmpty", "\"\",x\n", {{"", "x"}}},
        CsvCase{"UnclosedQuoteRunsToEnd", "k,\"open\nstill", {{"k", "open\nstill"}}},
        CsvCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
