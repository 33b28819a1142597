#pragma once

#include <array>
#include <cstddef>

#include "engine/data/Json.h"

// A stored JSON array that must hold exactly N entries (a month's 31 scores, the seven dates of
// the seven-day window). Any other length, or an entry that does not read as its type, makes the
// whole record unreadable, so the store's reading path sets it aside and the owner rebuilds it;
// no code ever indexes past the end of a short record.
template <class T, std::size_t N>
struct ExactList {
  std::array<T, N> items{};

  friend void to_json(engine::Json& json, const ExactList& list) { json = list.items; }
  friend bool ReadJson(const engine::Json& json, ExactList& list) {
    if (!json.is_array() || json.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
      if (!engine::ReadJsonValue(json[i], list.items[i])) return false;
    return true;
  }
};
