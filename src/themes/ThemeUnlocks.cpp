/*
 * Holds the unlock flags of a set of themes and converts them to and from JSON. A record is loaded
 * or first built by LoadOrBuild; after a successful Unlock, saving is left to the caller.
 */
#include "themes/ThemeUnlocks.h"

#include <algorithm>

#include "control/GameSaveData.h"
#include "records/TotalStats.h"

bool ThemeUnlocks::IsUnlocked(std::string_view name) const {
  auto found = std::find_if(entries.begin(), entries.end(), [name](const auto& entry) { return entry.first == name; });
  return found == entries.end() || found->second;
}

bool ThemeUnlocks::Unlock(std::string_view name) {
  auto found = std::find_if(entries.begin(), entries.end(), [name](const auto& entry) { return entry.first == name; });
  if (found == entries.end()) return false;
  // Also returns true for a theme that was unlocked already, so true means that the key exists,
  // not that something changed.
  found->second = true;
  return true;
}

ThemeUnlocks ThemeUnlocks::LoadOrBuild(std::string_view key, const std::vector<std::string>& lockable) {
  const TotalStats& totals = *TotalStats::Instance();
  // One flag for the whole fresh record: 0 + 0 games starts the lockable themes locked, a single
  // game in either mode starts them unlocked.
  const bool played = totals.GetDraw1Stats().gamePlayed + totals.GetDraw3Stats().gamePlayed > 0;
  ThemeUnlocks fresh;
  for (const std::string& name : lockable) fresh.entries.emplace_back(name, played);
  return GameSaveData::Instance()->LoadOrStore(key, fresh);
}

void to_json(engine::Json& json, const ThemeUnlocks& unlocks) {
  json = engine::Json::object();
  for (const auto& [name, unlocked] : unlocks.entries) json[name] = unlocked;
}

bool ReadJson(const engine::Json& json, ThemeUnlocks& unlocks) {
  if (!json.is_object()) return false;
  // Filled separately and moved over at the end, so a value that is not readable as a bool leaves
  // `unlocks` as it was.
  ThemeUnlocks read;
  for (const auto& [name, value] : json.items()) {
    bool unlocked = false;
    if (!engine::ReadJsonValue(value, unlocked)) return false;
    read.entries.emplace_back(name, unlocked);
  }
  unlocks = std::move(read);
  return true;
}
