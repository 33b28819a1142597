/*
 * Checks the text table: a CSV whose header names the languages and whose first column holds the
 * keys. Get looks up the key's row in the column of the current language and falls back to the key
 * itself, so a gap in the table still shows something readable. SetLanguage picks the column and
 * tells listeners, and problems with the table or the language are logged without repeating.
 * SystemLanguageName maps a locale to a language name and needs no table.
 */
#include "engine/data/Localization.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The January row has an empty last cell and the last row has none, which are the two fallbacks
// tested. "Fran\xC3\xA7" "ais" is split because a hex escape runs on over hex digits and would
// swallow the a.
constexpr const char* kTable =
    "KEY,English,French,ChineseSimplified\r\n"
    "language,English,Fran\xC3\xA7" "ais,\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87\r\n"
    "Yes,Yes,Oui,\xE6\x98\xAF\r\n"
    "January,January,janvier,\r\n"
    "\"Hello, player\",\"Hello, player\",\"Bonjour, \"\"joueur\"\"\"\r\n";

TEST(Localization, TextsByKeyInTheCurrentLanguage) {
  Localization table;
  ASSERT_TRUE(table.LoadText(kTable));
  EXPECT_EQ(table.languages(), (std::vector<std::string>{"English", "French", "ChineseSimplified"}));
  EXPECT_EQ(table.Get("Yes"), "Yes");
  table.SetLanguage("French");
  EXPECT_EQ(table.language(), "French");
  EXPECT_EQ(table.Get("Yes"), "Oui");
  EXPECT_EQ(table.Get("Hello, player"), "Bonjour, \"joueur\"");
  EXPECT_EQ(table.Get("Unknown key"), "Unknown key");
  table.SetLanguage("ChineseSimplified");
  EXPECT_EQ(table.Get("January"), "January") << "an empty cell shows the key";
  EXPECT_EQ(table.Get("Hello, player"), "Hello, player") << "a missing cell shows the key";
}

TEST(Localization, LanguageRowPerColumn) {
  Localization table;
  table.LoadText(kTable);
  EXPECT_EQ(table.LanguageLabel("French"), "Fran\xC3\xA7" "ais");
  EXPECT_EQ(table.LanguageLabel("English"), "English");
  // No such column, so the name itself comes back.
  EXPECT_EQ(table.LanguageLabel("German"), "German");
}

TEST(Localization, SwitchingTellsListenersOnlyOnChange) {
  Localization table;
  table.LoadText(kTable);
  std::vector<std::string> seen;
  // The listener reads the table inside the call, so the new language must be in force before
  // listeners are told.
  int id = table.AddListener([&] { seen.push_back(table.Get("Yes")); });
  table.SetLanguage("French");
  table.SetLanguage("French");
  table.SetLanguage("English");
  EXPECT_EQ(seen, (std::vector<std::string>{"Oui", "Yes"}));
  table.RemoveListener(id);
  table.SetLanguage("French");
  EXPECT_EQ(seen.size(), 2u);
}

TEST(Localization, MissingColumnShowsKeysAndLogsOnce) {
  Localization table;
  table.LoadText(kTable);
  LogCapture log;
  table.SetLanguage("Klingon");
  EXPECT_EQ(table.Get("Yes"), "Yes");
  table.SetLanguage("English");
  table.SetLanguage("Klingon");
  // The second switch to Klingon is a real change, since English came between, yet it adds no
  // warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("Klingon"));

  // A stored language value of any size and bytes makes one short, printable line.
  table.SetLanguage(std::string(252046, '\xff'));
  ASSERT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_LT(log.entries().back().text.size(), 400u);
  EXPECT_TRUE(log.Contains("(252046 bytes)"));
}

TEST(Localization, MissingTableShowsKeysAndLogsOnce) {
  TempFolder folder;
  Localization table;
  LogCapture log;
  EXPECT_FALSE(table.Load(folder / "nothing-here.csv"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(table.languages().empty());
  EXPECT_EQ(table.Get("Yes"), "Yes");
  table.SetLanguage("French");
  EXPECT_EQ(table.Get("Yes"), "Yes");
  // With no table, the error from Load is the one entry; neither SetLanguage nor Get adds to it.
  EXPECT_EQ(log.entries().size(), 1u);
}

TEST(Localization, TableWithoutLanguagesIsRefused) {
  Localization table;
  LogCapture log;
  EXPECT_FALSE(table.LoadText("KEY\nYes\n"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(table.Get("Yes"), "Yes");
}

TEST(Localization, SystemLanguageNames) {
  // For Chinese the script outranks the region: zh-Hans-HK is simplified, though zh_HK is
  // traditional. Without a script, CN and SG mean simplified and the other cases traditional.
  // Encoding suffixes are dropped, an upper-case ES still means Spanish, and an unknown code gives
  // English.
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"fr_FR.UTF-8", "French"},     {"en_US", "English"},
      {"de-DE", "German"},           {"pt_BR", "Portuguese"},
      {"ja_JP.UTF-8", "Japanese"},   {"ko", "Korean"},
      {"zh-Hans", "ChineseSimplified"}, {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh-Hans-HK", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"},
      {"zh-Hant", "ChineseTraditional"}, {"zh_TW", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"}, {"zh", "ChineseTraditional"},
      {"Chinese", "ChineseTraditional"}, {"ChineseSimplified", "ChineseSimplified"},
      {"French", "French"},          {"nb_NO", "Norwegian"},
      {"ES", "Spanish"},             {"C", "English"},
      {"POSIX", "English"},          {"", "English"},
      {"xx_YY", "English"},          {"sr@latin", "SerboCroatian"},
  };
  for (auto& c : cases) EXPECT_EQ(Localization::SystemLanguageName(c.locale), c.name) << c.locale;
}

}  // namespace
}  // namespace engine
