#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Stored records are ordered JSON: keys in field order, compact text.
using Json = nlohmann::ordered_json;

// Declares a record's JSON form inside the record, fields in the order given:
//   struct CardData { int suit; int rank; bool flip;
//                     TOLVAREN_JSON_RECORD(CardData, suit, rank, flip) };
// writes {"suit":2,"rank":13,"flip":true}. Reading needs every field, with its own type.
#define TOLVAREN_JSON_RECORD(Type, ...)                                                   \
  friend void to_json(::engine::Json& nlohmann_json_j, const Type& nlohmann_json_t) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))             \
  }                                                                                       \
  friend void from_json(const ::engine::Json& nlohmann_json_j, Type& nlohmann_json_t) {  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))           \
  }

// The same, outside the record (at namespace scope, beside it), for records whose fields are
// public and whose header should not know about JSON.
#define TOLVAREN_JSON_RECORD_OUTSIDE(Type, ...)                                          \
  inline void to_json(::engine::Json& nlohmann_json_j, const Type& nlohmann_json_t) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))             \
  }                                                                                       \
  inline void from_json(const ::engine::Json& nlohmann_json_j, Type& nlohmann_json_t) {  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))           \
  }

// Compact text of any value with a JSON form: records, lists, maps in insertion order, ints.
template <class T>
std::string ToJsonText(const T& value) {
  return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses without throwing: nullopt for malformed text.
std::optional<Json> ParseJson(std::string_view text);

// Reads a value from JSON text without throwing: nullopt for malformed text, a missing field
// or a field of another type.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
  auto json = ParseJson(text);
  if (!json) return std::nullopt;
  try {
    return json->template get<T>();
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

namespace detail {
void ReportUnreadableStored(std::string_view key, std::string_view text);
}

// As FromJsonText, for a value read from storage under `key`: an empty text is simply absent;
// an unreadable one is absent too and logs one warning, once per key for the run.
template <class T>
std::optional<T> FromStoredJson(std::string_view key, std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto value = FromJsonText<T>(text);
  if (!value) detail::ReportUnreadableStored(key, text);
  return value;
}

}  // namespace engine
