// Every text the code looks up must be a row of the localization table with a text in every
// language: a missing key shows the player the raw key, an empty cell shows the key in that
// language only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/data/Csv.h"

namespace {

const std::filesystem::path kSource(TOLVAREN_SOURCE_DIR);

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys of C++ text: the string literal given straight to one of the calls that look a text
// up — `SetKey("…")`, `Localization::Get("…")` or `Localization::Main().Get("…")`, and
// `GetLocalizationValue("…")`. A key held in a variable first is not seen; escapes in the
// literal are read (\" and \\).
std::set<std::string> LookedUpKeys(const std::string& code) {
  static const std::regex call(
      R"re((?:SetKey|GetLocalizationValue|Localization::(?:Main\(\)\.)?Get)\(\s*"((?:[^"\\]|\\.)*)")re");
  static const std::regex escape(R"(\\(.))");
  std::set<std::string> keys;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator();
       ++it)
    keys.insert(std::regex_replace((*it)[1].str(), escape, "$1"));
  return keys;
}

TEST(LocalizationKeys, EveryKeyTheCodeLooksUpHasATextInEveryLanguage) {
  const std::vector<engine::CsvRow> rows =
      engine::ParseCsv(Read(kSource / "assets" / "localization.csv"));
  ASSERT_GT(rows.size(), 1u) << "the localization table is missing or empty";
  const engine::CsvRow& header = rows.front();
  std::map<std::string, engine::CsvRow> table;
  for (size_t i = 1; i < rows.size(); ++i)
    if (!rows[i].empty()) table.emplace(rows[i][0], rows[i]);

  std::map<std::string, std::string> keys;  // key → the file that looks it up
  for (const auto& file : std::filesystem::recursive_directory_iterator(kSource / "src")) {
    const std::string ext = file.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    for (const std::string& key : LookedUpKeys(Read(file.path())))
      keys.emplace(key, std::filesystem::relative(file.path(), kSource).string());
  }
  ASSERT_FALSE(keys.empty()) << "the scan found no text look-ups in src/";
  for (const auto& [key, file] : keys) {
    const auto row = table.find(key);
    if (row == table.end()) {
      ADD_FAILURE() << file << " looks up '" << key << "', which the table lacks";
      continue;
    }
    for (size_t column = 1; column < header.size(); ++column)
      EXPECT_TRUE(column < row->second.size() && !row->second[column].empty())
          << "'" << key << "' (from " << file << ") has no " << header[column] << " text";
  }
}

// The scan itself: each look-up form is found; other calls and keys in variables are not.
TEST(LocalizationKeyScan, FindsLiteralKeysOfTheLookUpCallsOnly) {
  const std::string code = R"(
    title->SetKey("Statistics");
    auto text = engine::Localization::Main().Get("New game");
    std::string more = Utils::GetLocalizationValue( "More games");
    quote->SetKey("Say \"hi\"");
    label->SetKey(keyName);
    label->SetText("Not a key");
    prefs.Get("language");
  )";
  EXPECT_EQ(LookedUpKeys(code),
            (std::set<std::string>{"More games", "New game", "Say \"hi\"", "Statistics"}));
}

}  // namespace
