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
  // None when the stored string is absent or empty; none too, logged once per key, when it
  // does not read as the record.
  template <class Record>
  std::optional<Record> Load(std::string_view name) {
    return engine::FromStoredJson<Record>(name, Load(name));
  }
};
