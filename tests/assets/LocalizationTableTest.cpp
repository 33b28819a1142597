// The localization table the game reads at start-up: every text the player sees is looked up
// here by its English key, so a broken row shows the player raw keys or empty labels.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// A strict reader of RFC 4180 text: quoted cells may hold commas, quotes (doubled) and line
// breaks; rows end at CRLF or LF. Unlike a forgiving loader it reports a quote left open or
// text after a closing quote, so the test sees what a lenient reader would silently swallow.
std::optional<std::vector<Row>> ReadCsv(const std::string& text, std::string& error) {
  // On success `error` is left untouched; LoadTable starts with an empty one, and SetUp reads
  // emptiness as a good parse.
  std::vector<Row> rows;
  Row row;
  std::string cell;
  std::size_t i = 0;
  while (i < text.size()) {
    // Only a quote at the very start of a cell opens quoting; one met later in a plain cell is an
    // error below.
    if (text[i] == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) {
          // Rows are counted from 1 with the header included, so a fault in the first row after
          // the header reports row 2. Line breaks inside quoted cells do not count.
          error = "a quoted cell is never closed in row " + std::to_string(rows.size() + 1);
          return std::nullopt;
        }
        // The doubled quote must be tested before the single one, or the first half of a pair
        // would close the cell. In "b, ""c""" the final three quotes read as one literal quote and
        // then the closing one.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          i += 2;
        } else if (text[i] == '"') {
          ++i;
          break;
        } else {
          cell += text[i++];
        }
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        error = "text after a closing quote in row " + std::to_string(rows.size() + 1);
        return std::nullopt;
      }
    }
    // After a quoted cell this loop does nothing, because the check above left a separator or the
    // end of the text here.
    while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
      if (text[i] == '"') {
        error = "a bare quote inside an unquoted cell in row " + std::to_string(rows.size() + 1);
        return std::nullopt;
      }
      cell += text[i++];
    }
    row.push_back(std::move(cell));
    // A moved-from string has no promised content, so it is cleared before the next cell is
    // gathered; the same holds for `row` below.
    cell.clear();
    if (i < text.size() && text[i] == ',') {
      ++i;
      continue;
    }
    // CR and LF are skipped together, so CRLF ends one row rather than two. A blank line still
    // gives a row, holding one empty cell, so stored rows have a cell 0 to read.
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
    rows.push_back(std::move(row));
    row.clear();
  }
  return rows;
}

// Walks the text one character at a time, matching bit patterns of lead and continuation bytes.
bool IsUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The number of bytes that follow the lead byte: 0xC3 >> 5 is 6, so one follows, and 0xE6 >> 4
    // is 0xE, so two do. A continuation byte such as 0xA9 fits no pattern and gives -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // The length test comes before the loop below, so a character cut off at the end fails instead
    // of being read past it.
    if (extra < 0 || i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += extra + 1;
  }
  return true;
}

// The order is part of the check: entry n belongs to table column n + 1, because column 0 holds
// the key. French, entry 1, is column 2.
const std::vector<std::string> kLanguages = {
    "English", "French",  "German", "Spanish",           "Italian",           "Portuguese",
    "Russian", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"};

struct Table {
  std::string text;
  std::vector<Row> rows;
  std::string error;
};

const Table& LoadTable() {
  // Read and parsed once, on the first call; later tests share the same unchanging table. A failed
  // parse leaves `rows` empty and the reason in `error`.
  static const Table table = [] {
    Table t;
    std::ifstream in(std::string(TOLVAREN_SOURCE_DIR) + "/assets/localization.csv", std::ios::binary);
    t.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (auto rows = ReadCsv(t.text, t.error)) t.rows = std::move(*rows);
    return t;
  }();
  return table;
}

class LocalizationTable : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use rows_[0] and
  // rows_[1] without checking. The file and the parse are tested before the row count, so the
  // message names the first cause.
  void SetUp() override {
    ASSERT_FALSE(text_.empty()) << "assets/localization.csv is missing or empty";
    ASSERT_TRUE(LoadTable().error.empty()) << LoadTable().error;
    ASSERT_GE(rows_.size(), 2u);
  }

  // The row of `key`, or none.
  const Row* Find(const std::string& key) const {
    // Starts at 1 so that the header's "KEY" is never taken for a text. The match is exact, and
    // the pointer stays valid because the table lives as long as the program.
    for (std::size_t r = 1; r < rows_.size(); ++r)
      if (rows_[r][0] == key) return &rows_[r];
    return nullptr;
  }

  // References, not copies: the fixture is built anew for each test, but the table behind it is
  // static.
  const std::string& text_ = LoadTable().text;
  const std::vector<Row>& rows_ = LoadTable().rows;
};

TEST_F(LocalizationTable, IsUtf8WithoutByteOrderMark) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. ReadCsv does not strip the mark.
  EXPECT_NE(text_.rfind("\xEF\xBB\xBF", 0), 0u) << "a byte-order mark would become part of the first key";
  EXPECT_TRUE(IsUtf8(text_)) << "a broken byte sequence shows as garbage on screen";
}

TEST_F(LocalizationTable, HeaderNamesTheElevenLanguagesInEngineOrder) {
  Row expected = {"KEY"};
  expected.insert(expected.end(), kLanguages.begin(), kLanguages.end());
  EXPECT_EQ(rows_[0], expected);
}

TEST_F(LocalizationTable, EveryRowHasANonEmptyTrimmedCellForEveryLanguage) {
  // Eleven languages and the key make twelve cells.
  const std::size_t columns = kLanguages.size() + 1;
  for (std::size_t r = 1; r < rows_.size(); ++r) {
    const Row& row = rows_[r];
    // Fatal, because the loop below indexes up to `columns` and would run past the end of a
    // shorter row.
    ASSERT_EQ(row.size(), columns) << "row " << r + 1 << " (" << row[0] << ")";
    for (std::size_t c = 0; c < columns; ++c) {
      const std::string& cell = row[c];
      EXPECT_FALSE(cell.empty()) << "row " << r + 1 << " (" << row[0] << ") has no text in column "
                                 << rows_[0][c];
      // front() and back() may not be called on an empty string; the missing text is already
      // reported.
      if (cell.empty()) continue;
      EXPECT_TRUE(cell.front() != ' ' && cell.back() != ' ')
          << "row " << r + 1 << " (" << row[0] << "), column " << rows_[0][c] << ": stray space";
    }
  }
}

TEST_F(LocalizationTable, NoKeyRepeats) {
  std::set<std::string> seen;
  // insert() yields false in `second` when the key is already in the set, so the later of two
  // equal keys is the one reported.
  for (std::size_t r = 1; r < rows_.size(); ++r)
    EXPECT_TRUE(seen.insert(rows_[r][0]).second) << "key repeated: " << rows_[r][0];
}

TEST_F(LocalizationTable, LanguageRowGivesEachLanguageItsOwnName) {
  const Row* row = Find("language");
  ASSERT_NE(row, nullptr);
  // The whole row is compared, key included, so the names must stand in the order of kLanguages.
  const Row expected = {"language", "English", "Français", "Deutsch",  "Español", "Italiano", "Português",
                        "Русский",  "日本語",   "한국어",   "简体中文", "繁體中文"};
  EXPECT_EQ(*row, expected);
}

// The keys the game's code asks for. A text that doubles as its key shows its key in English;
// "nonet" and "Invite Title" are names, not texts, so their English cell is a real sentence.
struct Required {
  const char* key;
  bool englishIsKey;
};

// Each key must equal its table cell byte for byte, odd spacing and the single "…" character
// included, since Find does no trimming or case folding.
const Required kRequired[] = {
    {"January", true}, {"February", true}, {"March", true}, {"April", true}, {"May", true},
    {"June", true}, {"July", true}, {"August", true}, {"September", true}, {"October", true},
    {"November", true}, {"December", true},
    {"solved", true}, {"unsolved", true}, {"quit game", true},
    {"Thanks for your rating.", true},
    {"Congratulation! Check new card back in option", true},
    {"You are running an unfinished game.", true},
    {"New Daily Challenge is ready.", true},
    {"Are you sure you want to reset statistics?", true},
    {"solitaire", true},
    {"Invite Title", false},
    {"Invite Friends to unlock new card back style?", true},
    {"nonet", false},
    {"apply backdrop", true},
    {"You friend sent a new landscape theme to you.", true},
    {"You friend just broke your record.come to challenge!", true},
    {"New landscape theme.Check it out!!", true},
    {"Free and no ads. Enjoy it please!!", true},
    {"Landscape setting has come.have a try!!", true},
    {"Warning! someone challenge you!!", true},
    {"There is new game mode unlocked, come to play!", true},
    {"I miss you so much. Please come back.", true},
    {"Time to restart your daily challenge, good luck!", true},
    {"Daily spin is ready! Good luck!", true},
    {"Got tired? Now is the time to relax!", true},
    {"Watch video to unlock this item?", true},
    {"Rewarded video not available, please try again later.", true},
    // Screen texts of our own choosing that the screens are built with.
    {"Score", true}, {"Time", true}, {"Moves", true},
    {"Options", true}, {"Daily", true}, {"Game", true}, {"Hint", true}, {"Undo", true}, {"More games", true},
    {"New game", true}, {"Restart", true}, {"Statistics", true}, {"Leaderboard", true},
    {"7-day challenge", true}, {"Continue", true}, {"Daily challenge", true},
    {"OK", true}, {"Yes", true}, {"No", true}, {"Cancel", true}, {"Close", true}, {"Done", true},
    {"Later", true}, {"Play", true}, {"Replay", true},
    {"Sound", true}, {"Hints", true}, {"Draw one", true}, {"Draw three", true}, {"Left-handed", true},
    {"Four-colour suits", true},
    {"Orientation", true}, {"Portrait", true}, {"Landscape", true}, {"Auto", true}, {"Language", true},
    {"Backdrop", true}, {"Card back", true}, {"Card face", true}, {"Feedback", true},
    {"Invite friends", true}, {"Rate us", true}, {"Quit", true}, {"Version {0}", true},
    {"Backdrops", true}, {"Card backs", true}, {"Card faces", true}, {"Classic", true}, {"Large", true},
    {"All games", true}, {"Games played", true}, {"Games won", true}, {"Winning streak", true},
    {"Win rate", true}, {"Fewest moves", true}, {"Best time", true}, {"Best score", true},
    {"Total score", true}, {"Reset", true},
    {"You won!", true}, {"Today's best", true}, {"Record", true}, {"New record!", true},
    {"Sun", true}, {"Mon", true}, {"Tue", true}, {"Wed", true}, {"Thu", true}, {"Fri", true}, {"Sat", true},
    {"Days solved", true}, {"Crowns", true}, {"Remind me every day", true},
    {"Solve {0} challenges this month", true}, {"Solve every challenge this month", true},
    {"Day {0}", true}, {"Today", true}, {"Last 7 days", true},
    {"Auto complete", true}, {"On", true}, {"Off", true}, {"Rank", true}, {"Loading…", true},
};

TEST_F(LocalizationTable, HasEveryKeyTheGameAsksFor) {
  for (const Required& r : kRequired) {
    const Row* row = Find(r.key);
    EXPECT_NE(row, nullptr) << "missing key \"" << r.key << "\": the player would see the raw key";
    // The expectation above is not fatal, so one run lists all missing keys. The size test guards
    // the read of column 1, the English text.
    if (row == nullptr || row->size() < 2) continue;
    // "Undo" must read "Undo" in English, while "nonet" fails if its English cell is just "nonet".
    if (r.englishIsKey)
      EXPECT_EQ((*row)[1], r.key) << "the English text of a fixed text is its key";
    else
      EXPECT_NE((*row)[1], r.key) << "\"" << r.key << "\" is a name; English needs a real text";
  }
}

TEST_F(LocalizationTable, PlaceholdersOfTheKeyAppearInEveryLanguageAndNoOthers) {
  // Matches digits in braces only: "{0}" counts, "{name}" does not.
  const std::regex placeholder(R"(\{\d+\})");
  auto placeholders = [&](const std::string& s) {
    // A multiset keeps repeats, so a translation using {0} twice fails against a key with one.
    // Order does not matter, which lets a language place the numbers where its grammar needs them.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  int withPlaceholder = 0;
  for (std::size_t r = 1; r < rows_.size(); ++r) {
    const Row& row = rows_[r];
    const auto expected = placeholders(row[0]);
    if (!expected.empty()) ++withPlaceholder;
    for (std::size_t c = 1; c < row.size(); ++c)
      EXPECT_EQ(placeholders(row[c]), expected)
          << "\"" << row[0] << "\" in " << rows_[0][c] << ": \"" << row[c] << "\"";
  }
  // Without this the test would pass emptily if the pattern stopped matching or no key held a
  // placeholder.
  EXPECT_GT(withPlaceholder, 0) << "the table has texts with a number filled in";
}

TEST(LocalizationCsvReader, ReadsQuotedCellsAndRejectsBrokenQuoting) {
  std::string error;
  // One input covers a comma, doubled quotes and a CRLF inside quoted cells, with one row ended by
  // CRLF and the next by a bare LF.
  const auto rows = ReadCsv("a,\"b, \"\"c\"\"\",\"d\r\ne\"\r\nf,g\n", error);
  ASSERT_TRUE(rows.has_value()) << error;
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0], (Row{"a", "b, \"c\"", "d\r\ne"}));
  EXPECT_EQ((*rows)[1], (Row{"f", "g"}));
  // The three inputs reach the reader's three error returns in turn: a quote left open, text after
  // a closing quote, and a quote inside a plain cell.
  EXPECT_FALSE(ReadCsv("a,\"open\n", error).has_value());
  EXPECT_FALSE(ReadCsv("a,\"x\"y\n", error).has_value());
  EXPECT_FALSE(ReadCsv("a,b\"c\n", error).has_value());
}

}  // namespace
