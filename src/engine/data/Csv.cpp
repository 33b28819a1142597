/*
 * Turns text into rows in a single pass, using one flag for being inside quotes and another for
 * whether the current line has content; commas and line ends flush what has gathered so far.
 */
#include "engine/data/Csv.h"

namespace engine {

std::vector<CsvRow> ParseCsv(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  std::vector<CsvRow> rows;
  CsvRow row;
  std::string cell;
  bool quoted = false;
  bool rowHasContent = false;  // a blank line is no row

  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
  };
  auto endRow = [&] {
    // A line holding only `""` counts as content and gives one empty cell.
    if (rowHasContent) {
      endCell();
      rows.push_back(std::move(row));
    }
    row.clear();
    cell.clear();
    rowHasContent = false;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        quoted = true;
        rowHasContent = true;
        break;
      case ',':
        endCell();
        rowHasContent = true;
        break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') break;  // CRLF ends the row at the LF
        cell += c;
        rowHasContent = true;
        break;
      case '\n':
        endRow();
        break;
      default:
        cell += c;
        rowHasContent = true;
    }
  }
  // Stores a last row that has no line break; after a final line break it adds nothing.
  endRow();
  return rows;
}

}  // namespace engine
