#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRow = std::vector<std::string>;

// Reads comma-separated text with quoted cells: a quoted cell may hold commas, line breaks and
// doubled quotes. Rows end at LF or CRLF; a leading UTF-8 byte-order mark is dropped; rows keep
// the cells they have (a short row is not padded). An unclosed quote runs to the end of the text.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace engine
