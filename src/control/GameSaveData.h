#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Json.h"
#include "platform/Singleton.h"

// The game's key-value layer over the preferences store: strings, or records as JSON with their
// field names as keys, under string keys. Every write is flushed at once; an absent key reads
// as the empty string.
class GameSaveData : public platform::Singleton<GameSaveData> {
 public:
  void Save(std::string_view name, std::string_view data);
  std::string Load(std::string_view name);
  bool Exist(std::string_view name);

  // --- record form ---
  template <class Record>
    requires(!std::is_convertible_v<const Record&, std::string_view>)
  void Save(std::string_view name, const Record& record) {
    Save(name, engine::ToJsonText(record));
  }
  // None when the stored string is absent or empty. None too when it does not read as the
  // record: the text is first moved to a key of its own (KeepUnreadable), so a caller that
  // rebuilds the record from nothing destroys nothing the player earned.
  template <class Record>
  std::optional<Record> Load(std::string_view name) {
    const std::string text = Load(name);
    if (text.empty()) return std::nullopt;
    auto record = engine::FromJsonText<Record>(text);
    if (!record) KeepUnreadable(name, text);
    return record;
  }

  // The record under `name`; when there is none, `fresh`, stored at once. An unreadable text is
  // kept aside first, and one the store could not keep aside is never written over.
  template <class Record>
  Record LoadOrStore(std::string_view name, const Record& fresh = Record{}) {
    if (auto record = Load<Record>(name)) return *record;
    if (Load(name).empty()) Save(name, fresh);
    return fresh;
  }

  // Moves `text`, unreadable under `name`, to "<name>.unreadable-<yyyyMMdd-HHmmss>" (with "-2",
  // "-3" … when taken) and leaves `name` empty, in one transaction; logs one warning naming
  // both keys. Returns the new key, or empty when the store refused the move (then `name`
  // keeps its text).
  std::string KeepUnreadable(std::string_view name, std::string_view text);
  // Stores `text` as "<name>.unreadable-<stamp>" beside whatever `name` holds; the new key, or
  // empty when the store refused it. For a whole group of values that is about to be cleared.
  std::string KeepCopy(std::string_view name, std::string_view text);
};
