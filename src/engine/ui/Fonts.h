#pragma once

#include <string>
#include <string_view>

namespace engine {

// The two typefaces labels use, found at start-up in the Debian font folders: DejaVu Sans for
// Latin, Greek and Cyrillic, Noto Sans CJK for Japanese, Korean and Chinese. A missing one is
// logged once, and labels in its languages draw nothing.
class Fonts {
 public:
  Fonts();
  // Finds the fonts among the given candidates (tests point these elsewhere).
  Fonts(std::initializer_list<const char*> latin, std::initializer_list<const char*> cjk);

  const std::string& latin() const { return latin_; }
  const std::string& cjk() const { return cjk_; }
  // The font for a language of the localization table ("English", "ChineseSimplified" …).
  const std::string& ForLanguage(std::string_view language) const;
  // The language's font, or the CJK one for a text that needs it whatever the language (the
  // language list names each language in its own script).
  const std::string& ForText(std::string_view language, std::string_view utf8) const;

  static bool IsCjk(std::string_view language);

 private:
  std::string latin_, cjk_;
};

}  // namespace engine
