#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/data/Json.h"

// A stored JSON array that must hold exactly N entries (a month's 31 scores, the seven dates of
// the seven-day window). Any other length, or an entry that does not read as its type, makes the
// whole record unreadable, so the store's reading path sets it aside and the owner rebuilds it;
// no code ever indexes past the end of a short record.
template <class T, std::size_t N>
struct ExactList {
  std::array<T, N> items{};

  friend void to_json(engine::Json& json, const ExactList& list) { json = list.items; }
  friend void from_json(const engine::Json& json, ExactList& list) {
    if (!json.is_array() || json.size() != N)
      throw engine::Json::type_error::create(302, "expected a list of " + std::to_string(N) + " entries", &json);
    for (std::size_t i = 0; i < N; ++i) list.items[i] = ReadEntry(json[i]);
  }

 private:
  static T ReadEntry(const engine::Json& entry) {
    if constexpr (std::is_same_v<T, int>) {
      // A score is a whole number within int's range; 1e300, 2.5 or 4294967296 is not one.
      const bool fits = entry.is_number_unsigned()
                            ? entry.template get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                            : entry.is_number_integer() && entry.template get<int64_t>() >= std::numeric_limits<int>::min() &&
                                  entry.template get<int64_t>() <= std::numeric_limits<int>::max();
      if (!fits) throw engine::Json::type_error::create(302, "expected a whole number", &entry);
      return entry.template get<int>();
    } else {
      return entry.template get<T>();
    }
  }
};
