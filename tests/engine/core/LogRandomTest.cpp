/*
 * Checks that log captures nest, that outside values are shortened and escaped for logging, and
 * that seeded random numbers repeat and stay in range.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(LogTest, CaptureRecordsLevelAndTextAndNests) {
  LogCapture outer;
  Log("LoadGameLoadGameLoadGame");
  {
    // While it lives, the inner capture takes the entries instead of the outer one, which resumes
    // when this scope ends.
    LogCapture inner;
    LogError("only the inner one hears this");
    EXPECT_EQ(inner.entries().size(), 1u);
  }
  LogWarning("AdSdk AdIsOpen = false");
  ASSERT_EQ(outer.entries().size(), 2u);
  EXPECT_EQ(outer.entries()[0].level, LogLevel::Info);
  EXPECT_EQ(outer.entries()[0].text, "LoadGameLoadGameLoadGame");
  EXPECT_EQ(outer.Count(LogLevel::Warning), 1);
  EXPECT_EQ(outer.Count(LogLevel::Error), 0);
  EXPECT_TRUE(outer.Contains("AdIsOpen"));
  EXPECT_FALSE(outer.Contains("inner"));
}

TEST(LogTest, ValuesFromOutsideAreCutAndEscaped) {
  // The limit is 64 bytes and a character isn't split: 63 + 3 bytes makes 66, so the cut comes
  // after 63. The explicit length of 9 keeps the zero byte in its value.
  const struct {
    const char* name;
    std::string value;
    std::string shown;
  } cases[] = {
      {"plain", "French", "French"},
      {"whole UTF-8 characters", "Français 日本語", "Français 日本語"},
      {"control bytes and a backslash", std::string("a\nb\x07" "c\\d\0e", 9), "a\\x0ab\\x07c\\\\d\\x00e"},
      {"invalid bytes", "\xff\xfe\xc3", "\\xff\\xfe\\xc3"},
      {"overlong and surrogate forms", "\xc0\xaf\xed\xa0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"},
      {"long: cut with its length", std::string(252046, 'x'), std::string(64, 'x') + "… (252046 bytes)"},
      {"cut before a character that would not fit whole", std::string(63, 'x') + "日", std::string(63, 'x') + "… (66 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoggedValue(c.value), c.shown) << c.name;
}

TEST(RandomTest, SeedMakesTheSequenceRepeatAndStaysInRange) {
  Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) first.push_back(Random::Int(52));
  Random::Seed(7);
  std::vector<int> second;
  for (int i = 0; i < 200; ++i) second.push_back(Random::Int(52));
  EXPECT_EQ(first, second);
  EXPECT_THAT(first, ::testing::Each(::testing::AllOf(::testing::Ge(0), ::testing::Lt(52))));
  // The 200 draws with this seed must reach both ends, 0 and 51, so a changed generator could fail
  // here with its range still right.
  EXPECT_THAT(first, ::testing::Contains(0));
  EXPECT_THAT(first, ::testing::Contains(51));
  EXPECT_EQ(Random::Int(1), 0);
  // A bound of zero or below gives 0, the same as a bound of 1.
  EXPECT_EQ(Random::Int(0), 0);
  EXPECT_EQ(Random::Int(-3), 0);
}

}  // namespace
}  // namespace engine
