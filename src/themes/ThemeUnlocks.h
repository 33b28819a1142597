#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

// One unlock record: theme name → unlocked, stored as a JSON object in insertion order. A name
// that is not a key is always unlocked.
struct ThemeUnlocks {
  std::vector<std::pair<std::string, bool>> entries;

  bool IsUnlocked(std::string_view name) const;
  // False, changing nothing, for a name that is not a key.
  bool Unlock(std::string_view name);

  // The record under `key`; when there is none (or it is unreadable, then kept aside), every
  // lockable theme set to whether any game was ever played, stored at once.
  static ThemeUnlocks LoadOrBuild(std::string_view key, const std::vector<std::string>& lockable);

  friend void to_json(engine::Json& json, const ThemeUnlocks& unlocks);
  friend bool ReadJson(const engine::Json& json, ThemeUnlocks& unlocks);
};
