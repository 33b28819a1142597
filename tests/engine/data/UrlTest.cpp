/*
 * Checks URL handling with tables of inputs: which URLs may be opened, that a refused one stops
 * before the backend, and how text is escaped and read back. The headless backend's list of opened
 * URLs and the captured log show what each call did.
 */
#include "engine/data/Url.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"

namespace engine {
namespace {

TEST(Url, OnlyFourSchemesOpen) {
  struct Case {
    const char* url;
    bool openable;
  } cases[] = {
      {"http://example.org", true},
      {"https://example.org/a?b=c", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"market://details?id=com.example.game", true},
      {"mailto:help@example.org?subject=Hi&body=", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://x", false},
      {"example.org", false},
      {"https:", false},
      {"", false},
      {"; rm -rf /", false},
  };
  for (auto& c : cases) EXPECT_EQ(Url::IsOpenable(c.url), c.openable) << c.url;
}

TEST(Url, OpenGoesThroughTheBackendOnlyWhenAllowed) {
  HeadlessBackend backend;
  LogCapture log;
  EXPECT_FALSE(Url::Open(backend, "file:///etc/passwd"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(backend.openedUrls().empty());
  Url::Open(backend, "market://details?id=a.b.c");
  EXPECT_EQ(backend.openedUrls(), (std::vector<std::string>{"market://details?id=a.b.c"}));
}

// The two forms differ in the space alone, "+" against "%20". A literal plus becomes %2B in both,
// so Unescape can turn a bare "+" into a space and still restore the text.
TEST(Url, EscapeAndUnescape) {
  struct Case {
    const char* text;
    const char* escaped;
    const char* dataEscaped;
  } cases[] = {
      {"plain-text_1.0~", "plain-text_1.0~", "plain-text_1.0~"},
      {"Solitaire feedback", "Solitaire+feedback", "Solitaire%20feedback"},
      {"a&b=c?d/e", "a%26b%3Dc%3Fd%2Fe", "a%26b%3Dc%3Fd%2Fe"},
      {"100%+", "100%25%2B", "100%25%2B"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9", "%C3%A9t%C3%A9"},
      {"line\nbreak", "line%0Abreak", "line%0Abreak"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Url::Escape(c.text), c.escaped) << c.text;
    EXPECT_EQ(Url::EscapeData(c.text), c.dataEscaped) << c.text;
    EXPECT_EQ(Url::Unescape(c.escaped), c.text) << c.escaped;
    EXPECT_EQ(Url::Unescape(c.dataEscaped), c.text) << c.dataEscaped;
  }
}

TEST(Url, UnescapeLeavesMalformedSequences) {
  // A percent sign without two hex digits after it is copied as it stands: "%zz" has wrong digits
  // and "%4" too few.
  EXPECT_EQ(Url::Unescape("50%"), "50%");
  EXPECT_EQ(Url::Unescape("%zz%4"), "%zz%4");
  EXPECT_EQ(Url::Unescape("%41%62"), "Ab");
  EXPECT_EQ(Url::Unescape("a+b"), "a b");
}

}  // namespace
}  // namespace engine
