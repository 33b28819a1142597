/*
 * Picks the font file for a label from two paths that are looked up once, in the constructor. Each
 * path is the first existing candidate, or empty when there is none, and the lookups then choose
 * between the two by language or by the text itself.
 */
#include "engine/ui/Fonts.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

std::string FirstExisting(std::initializer_list<const char*> candidates, const char* what) {
  // With an error code, is_regular_file reports a failed lookup as false instead of throwing, so
  // the search goes on to the next candidate.
  std::error_code error;
  for (const char* path : candidates)
    if (std::filesystem::is_regular_file(path, error)) return path;
  std::string tried;
  for (const char* path : candidates) tried += std::string(tried.empty() ? "" : ", ") + path;
  LogWarning(std::string("Font missing: ") + what + " not found (looked for " + tried + "); its labels stay empty");
  return {};
}

}  // namespace

Fonts::Fonts()
    : Fonts({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"},
            {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
             "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc"}) {}

Fonts::Fonts(std::initializer_list<const char*> latin, std::initializer_list<const char*> cjk)
    : latin_(FirstExisting(latin, "DejaVu Sans (package fonts-dejavu-core)")),
      cjk_(FirstExisting(cjk, "Noto Sans CJK (package fonts-noto-cjk)")) {}

bool Fonts::IsCjk(std::string_view language) {
  // The prefix covers "ChineseSimplified" and other variants; a language not matched here gets the
  // Latin font.
  return language == "Japanese" || language == "Korean" || language.starts_with("Chinese");
}

const std::string& Fonts::ForLanguage(std::string_view language) const { return IsCjk(language) ? cjk_ : latin_; }

const std::string& Fonts::ForText(std::string_view language, std::string_view utf8) const {
  return IsCjk(language) || HasCjk(utf8) ? cjk_ : latin_;
}

}  // namespace engine
