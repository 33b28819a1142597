// The localization table from outside text: never crashes, every lookup answers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Localization.h"

// Loads the bytes as a table, then selects each language it reports before looking up a key and
// that language's label; with no assertions, failure means a crash or sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  engine::Localization table;
  table.LoadText(text, "fuzz");
  for (const auto& language : table.languages()) {
    table.SetLanguage(language);
    (void)table.Get("language");
    (void)table.LanguageLabel(language);
  }
  (void)engine::Localization::SystemLanguageName(text);
  return 0;
}
