/*
 * Checks the helper functions of two utility classes: digests, number and text parsing, time,
 * random numbers, files and Android package queries. Many expectations are run against both
 * classes, because each has its own version of these helpers and callers rely on equal results.
 * Tests that touch state shared by the whole process, such as the data path, the Android bridge or
 * the localization table, set it back at the end so that later tests are not affected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/data/Localization.h"
#include "platform/AndroidBridge.h"
#include "support/FakeAndroid.h"
#include "services/OldUiUtils.h"
#include "services/VanteloUtils.h"

namespace {

using Vantelo::Utils;

TEST(Utils, Md5FollowsTheRfc1321Vectors) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Utils::Md5Sum(c.text), c.digest) << '"' << c.text << '"';
    EXPECT_EQ(OldUi::Utils::Md5Sum(c.text), c.digest);
  }
  // The two bytes are one accented letter in UTF-8. Only the length is checked: 16 bytes of digest
  // as two hex digits each.
  EXPECT_EQ(Utils::Md5Sum("\xC3\xA9").size(), 32u) << "UTF-8 bytes, always 32 digits";
}

// Minutes never carry over into hours, so 3600 seconds is "60:00", and the minutes simply grow
// past two digits: 359999 is 5999 * 60 + 59.
TEST(Utils, FormatTime) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00"},    {59, "00:59"},     {60, "01:00"},      {75, "01:15"},
               {3600, "60:00"}, {6000, "100:00"}, {359999, "5999:59"}};
  for (auto& c : cases) EXPECT_EQ(Utils::FormatTime(c.seconds), c.text) << c.seconds;
}

// The second argument is what comes back when the text is no int. Blanks, tabs and line ends
// around the number are allowed, but nothing else may follow it, and a value past the int range
// fails instead of wrapping. No valid text in the table stands for -1, so -1 always means the
// fallback here.
TEST(Utils, ParserInt) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},           {" 42 ", 42},          {"\t-7\r\n", -7},     {"+5", 5},
      {"007", 7},           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"4x", -1},           {"", -1},              {"   ", -1},          {"x", -1},
      {"2147483648", -1},   {"-2147483649", -1},   {"99999999999999", -1},
      {"+-1", -1},          {"- 1", -1},           {"1 2", -1},         {"0x10", -1},
      {"1.5", -1},          {"+", -1},             {"-", -1},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Utils::ParserInt(c.text, -1), c.value) << '"' << c.text << '"';
    EXPECT_EQ(OldUi::Utils::ParserInt(c.text, -1), c.value);
  }
}

// Empty text gives no list at all, not a list with one empty piece. Otherwise there is one piece
// more than there are commas, and empty pieces are kept: "a,,b," has three commas and gives four.
TEST(Utils, SplitStr) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(Utils::SplitStr(""), std::nullopt);
  EXPECT_EQ(Utils::SplitStr("24"), (Pieces{"24"}));
  EXPECT_EQ(Utils::SplitStr("24,72,120"), (Pieces{"24", "72", "120"}));
  EXPECT_EQ(Utils::SplitStr("a,,b,"), (Pieces{"a", "", "b", ""}));
  EXPECT_EQ(Utils::SplitStr(","), (Pieces{"", ""}));
}

// Of several parameters with the same key the last counts. A parameter with a second "=" is passed
// over, so "id=a=b" alone gives "" and "id=a=b&id=c" gives "c". Keys are case-sensitive, values
// are not decoded, a fragment is cut off, and text without a scheme gives "".
TEST(Utils, GetUrlParameter) {
  struct Case {
    const char* url;
    const char* key;
    const char* value;
  } cases[] = {
      {"market://details?id=a.b.c&x=1", "id", "a.b.c"},
      {"market://details?id=a.b.c&x=1", "x", "1"},
      {"market://details?id=a=b", "id", ""},
      {"market://details?id=a=b&id=c", "id", "c"},
      {"https://example.org/p?id=1&id=2", "id", "2"},
      {"https://example.org/p?id=a%20b+c", "id", "a%20b+c"},
      {"https://example.org/p?id=", "id", ""},
      {"https://example.org/p?ID=x", "id", ""},
      {"https://example.org/p?id=x#frag", "id", "x"},
      {"https://example.org/path", "id", ""},
      {"https://example.org/p?other=1", "id", ""},
      {"details?id=a.b.c", "id", ""},
      {"not a url at all", "id", ""},
      {"", "id", ""},
  };
  for (auto& c : cases) EXPECT_EQ(Utils::GetUrlParameter(c.url, c.key), c.value) << c.url;
}

TEST(Utils, UnixTimeComesFromTheClock) {
  // The second argument sets local time one hour off UTC; Unix time must not move with it.
  engine::FixedClock clock(1709596800, 3600);  // 2024-03-05 00:00 UTC
  EXPECT_EQ(Utils::GetUnixTime(), 1709596800);
  EXPECT_EQ(Utils::GetTimeStamp(), 1709596800);
  clock.AdvanceSeconds(1.9);
  EXPECT_EQ(Utils::GetUnixTime(), 1709596801) << "the fraction is cut off";
  EXPECT_EQ(OldUi::Utils::GetUnixTime(), 1709596801);
  // SetFixed counts in milliseconds, hence the three extra zeros. The result is past 2147483647,
  // so it would not fit a 32-bit int.
  engine::Clock::SetFixed(4102444800'000, 0);  // 2100-01-01 00:00 UTC
  EXPECT_EQ(Utils::GetUnixTime(), 4102444800) << "past 2038";
}

TEST(Utils, RandomIntStaysInRange) {
  // A fixed seed makes every run draw the same numbers. With 500 draws over five values each
  // should come up about 100 times, so a zero count means a value that cannot be reached.
  engine::Random::Seed(7);
  std::vector<int> seen(5);
  for (int i = 0; i < 500; ++i) {
    int n = Utils::GetRandomInt(5);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 5);
    ++seen[n];
  }
  for (int count : seen) EXPECT_GT(count, 0);
  EXPECT_EQ(Utils::GetRandomInt(1), 0);
}

TEST(Utils, ShuffleIsAUniformPermutation) {
  engine::Random::Seed(12345);
  std::map<std::vector<int>, int> counts;
  constexpr int kRuns = 60000;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> list{0, 1, 2};
    Utils::Shuffle(list);
    ++counts[list];
  }
  // Three elements have six orders, each expected about 10000 times in 60000 runs, and the bounds
  // allow 9500 to 10500. The usual spread is about 91, so an even shuffle stays well inside.
  // Swapping each element with any position would give some orders 4 and others 5 chances in 27,
  // about 8900 and 11100, and fail.
  ASSERT_EQ(counts.size(), 6u);
  for (auto& [order, count] : counts) {
    EXPECT_GT(count, kRuns / 6 * 95 / 100);
    EXPECT_LT(count, kRuns / 6 * 105 / 100);
  }

  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  std::vector<int> shuffled = deck;
  OldUi::Utils::Shuffle(shuffled);
  EXPECT_NE(shuffled, deck);
  // Sorting must give back the original deck, which shows that no card was lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, deck);
}

class UtilsFiles : public ::testing::Test {
 protected:
  // The process id in the name keeps test programs that run at the same time apart. The folder is
  // cleared but not created, because making it is part of what CreateFile is tested for.
  UtilsFiles() {
    folder_ = std::filesystem::temp_directory_path() / ("tolvaren-utils-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
  }
  ~UtilsFiles() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

TEST_F(UtilsFiles, CreateFileMakesItsFolderAndReplacesContent) {
  std::string file = Path("a/b/note.txt");
  engine::LogCapture log;
  const uint8_t first[] = {'o', 'n', 'e', '!'};
  // One byte shorter than the first content, so a file that was written over without being cut
  // would still end in "!".
  const uint8_t second[] = {'t', 'w', 'o'};
  Utils::CreateFile(file, first);
  // CreateFile logs two lines per call, so the count is taken before the second call adds its own.
  ASSERT_EQ(log.entries().size(), 2u);
  EXPECT_EQ(log.entries()[0].text, "CreateFile file path = " + file);
  EXPECT_EQ(log.entries()[1].text, "CreateFile folder = " + Path("a/b"));
  OldUi::Utils::CreateFile(file, second);
  EXPECT_TRUE(Utils::isFileExists(file));
  EXPECT_EQ(engine::Files::ReadBytes(file), (std::vector<uint8_t>{'t', 'w', 'o'}));

  Utils::CopyFile(file, Path("copy.txt"));
  // Gives the source other content than the copy; without this a second copy that did overwrite
  // could not be noticed.
  Utils::CreateFile(file, first);
  Utils::CopyFile(file, Path("copy.txt"));
  EXPECT_EQ(engine::Files::ReadBytes(Path("copy.txt")), (std::vector<uint8_t>{'t', 'w', 'o'}))
      << "an existing target is not overwritten";

  Utils::DeleteFile(file);
  EXPECT_FALSE(Utils::isFileExists(file));
  Utils::DeleteFile(file);  // absent: nothing happens
  Utils::CreateFolder(Path("c/d"));
  EXPECT_TRUE(std::filesystem::is_directory(Path("c/d")));
}

TEST(Utils, DataPathIsThePersistentFolder) {
  // The path is shared by the whole process, so it is remembered here and set back at the end.
  auto before = engine::Files::persistentDataPath();
  engine::Files::SetPersistentDataPath("/home/player/.local/share/Tolvaren");
  EXPECT_EQ(Utils::GetDataPath(), "/home/player/.local/share/Tolvaren");
  EXPECT_EQ(OldUi::Utils::GetDataPath(), "/home/player/.local/share/Tolvaren");
  engine::Files::SetPersistentDataPath(before);
}

TEST(Utils, InstalledPackagesComeFromTheLastQuery) {
  // Package lists are kept in the classes and not in an object, so this holds only while nothing
  // in the same process has queried them earlier.
  EXPECT_FALSE(Utils::IsAppInstalled("com.example.one")) << "before any query";
  EXPECT_TRUE(Utils::GetAllInstalledApps().empty()) << "no Android bridge on the desktop";

  FakeAndroid android;
  platform::AndroidBridge::Install(&android);
  EXPECT_EQ(Utils::GetAllInstalledApps(), android.installed);
  EXPECT_TRUE(Utils::IsAppInstalled("com.example.two"));
  // Only whole package names match; the shared beginning of several is not enough.
  EXPECT_FALSE(Utils::IsAppInstalled("com.example"));
  EXPECT_FALSE(OldUi::Utils::IsPackageInstalled("com.example.two")) << "each class has its own list";

  // Changes what the device reports without a new query from Utils, which therefore still answers
  // from its old list, while OldUi::Utils asks and sees the new one.
  android.installed = {"com.example.four"};
  EXPECT_TRUE(Utils::IsAppInstalled("com.example.two")) << "answers from the last query only";
  EXPECT_EQ(OldUi::Utils::GetAllPackages(), android.installed);
  EXPECT_TRUE(OldUi::Utils::IsPackageInstalled("com.example.four"));

  OldUi::Utils::UmengOnEvnet("level", "3");
  EXPECT_EQ(android.staticCalls,
            std::vector<std::string>{"class:com.umeng.analytics.MobclickAgent.onEvent level 3"});
  // The bridge holds a pointer to the local object, so it is taken out before that object ends.
  platform::AndroidBridge::Install(nullptr);
  EXPECT_TRUE(Utils::GetAllInstalledApps().empty());
}

// Pairs keep their order and repeated keys stay, which is why the result is a list and not a map.
// A piece counts only with exactly one "=": "x=a=b" and "x5" are dropped, while an empty key or an
// empty value is kept.
TEST(OldUiUtils, ParseUmengParam) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* text;
    Pairs pairs;
  } cases[] = {
      {"", {}},
      {"a=1;b=2", {{"a", "1"}, {"b", "2"}}},
      {"a=1;a=2", {{"a", "1"}, {"a", "2"}}},
      {"x=a=b;y=1", {{"y", "1"}}},
      {"=5;x5;k=", {{"", "5"}, {"k", ""}}},
      {";;a=1;", {{"a", "1"}}},
  };
  for (auto& c : cases) EXPECT_EQ(OldUi::Utils::ParseUmengParam(c.text), c.pairs) << c.text;
}

TEST(OldUiUtils, LocalizationValueFollowsTheCurrentLanguage) {
  auto& table = engine::Localization::Main();
  // The French cell for "unsolved" is empty on purpose, to test the fallback. "March" is not in
  // the table, and such a key comes back as its own text.
  table.LoadText("KEY,English,French\nsolved,solved,r\xC3\xA9solu\nunsolved,unsolved,\n");
  table.SetLanguage("French");
  EXPECT_EQ(OldUi::Utils::GetLocalizationValue("solved"), "r\xC3\xA9solu");
  EXPECT_EQ(OldUi::Utils::GetLocalizationValue("unsolved"), "unsolved");
  EXPECT_EQ(OldUi::Utils::GetLocalizationValue("March"), "March");
  table.SetLanguage("English");
}

}  // namespace
