/*
 * Finds a language's display name in a map filled from the localization table while it is still
 * empty.
 */
#include "dialogs/UIConstantString.h"

#include "engine/core/Log.h"
#include "engine/data/Localization.h"

std::string UIConstantString::GetCountyLanguage(const std::string& country) {
  if (COUNTRY_LANGUAGE.empty()) {
    const engine::Localization& table = engine::Localization::Main();
    for (const std::string& language : table.languages()) COUNTRY_LANGUAGE[language] = table.LanguageLabel(language);
  }
  // Using find keeps an unknown name from being inserted as an empty entry.
  const auto found = COUNTRY_LANGUAGE.find(country);
  if (found != COUNTRY_LANGUAGE.end()) return found->second;
  engine::LogWarning("UIConstantString: the localization table has no language '" + country + "'");
  return {};
}
