/*
 * Finds the player's locale, asking SDL first and the environment variables second, and passes
 * either answer through the same clean-up.
 */
#include "engine/sdl/Locale.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine::sdl {
namespace {

std::string Meaningful(std::string value) {
  // Cuts at the first dot or at sign; without one, find_first_of gives npos and the whole value
  // stays.
  value = value.substr(0, value.find_first_of(".@"));
  if (value == "C" || value == "POSIX") return {};
  return value;
}

}  // namespace

std::string LocaleFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // An empty variable counts as unset, so the next one is asked.
    if (!value || !*value) continue;
    // A set LC_ALL overrides the rest even when it says "C".
    return Meaningful(value);
  }
  return {};
}

std::string SystemLocale() {
  std::string found;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      found = Meaningful(locales[0].language);
      // "fr" with country "FR" becomes "fr_FR"; without a country the language stands alone.
      if (!found.empty() && locales[0].country) found += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
  }
  if (!found.empty()) return found;
  return LocaleFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

}  // namespace engine::sdl
