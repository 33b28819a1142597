/*
 * Passes the three variables as plain arguments, so the table never touches the real environment.
 * The first one that is set and not empty decides, even when it is C or POSIX, which give an empty
 * locale; anything from a dot or an at sign onwards is cut.
 */
#include "engine/sdl/Locale.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(Locale, ReadsTheEnvironmentInPosixOrder) {
  struct Case {
    const char* name;
    // A null pointer stands for an unset variable.
    const char *lcAll, *lcMessages, *lang;
    std::string locale;
  };
  const Case cases[] = {
      {"LANG alone, encoding dropped", nullptr, nullptr, "fr_FR.UTF-8", "fr_FR"},
      {"modifier dropped", nullptr, nullptr, "de_DE@euro", "de_DE"},
      {"LC_MESSAGES before LANG", nullptr, "ja_JP.UTF-8", "en_US.UTF-8", "ja_JP"},
      {"LC_ALL before the rest", "zh_CN.UTF-8", "ja_JP", "en_US", "zh_CN"},
      {"empty values are unset", "", "", "ko_KR", "ko_KR"},
      {"C says nothing", nullptr, nullptr, "C.UTF-8", ""},
      {"POSIX says nothing", nullptr, nullptr, "POSIX", ""},
      {"a set LC_ALL of C hides LANG", "C", nullptr, "fr_FR", ""},
      {"nothing set", nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocaleFromEnvironment(c.lcAll, c.lcMessages, c.lang), c.locale) << c.name;
}

}  // namespace
}  // namespace engine::sdl
