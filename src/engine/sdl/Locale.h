#pragma once

#include <string>

namespace engine::sdl {

// "fr_FR.UTF-8@euro" → "fr_FR". The first set value wins, in POSIX order (LC_ALL,
// LC_MESSAGES, LANG); "C" and "POSIX" say nothing about the player and give "". Null: unset.
std::string LocaleFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

// The system's first preferred locale as SDL reports it ("fr_FR", "zh"), else the environment's;
// empty when neither knows.
std::string SystemLocale();

}  // namespace engine::sdl
