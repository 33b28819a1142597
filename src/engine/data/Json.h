#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Stored records are ordered JSON: keys in field order, compact text.
using Json = nlohmann::ordered_json;

// Reads `json` into `value` without throwing; false when it does not read. Lenient only where
// the meaning is plain: a flag may be 0 or 1, a whole float may fill an integer, a record's
// missing field keeps its default and extra keys are ignored. A number outside its field's
// range, a fraction for an integer and any other type do not read.
template <class T>
bool ReadJsonValue(const Json& json, T& value);

// One field of a record: an absent key leaves the field as it is.
template <class T>
bool ReadJsonField(const Json& json, const char* key, T& field) {
  auto found = json.find(key);
  return found == json.end() || ReadJsonValue(*found, field);
}

#define TOLVAREN_JSON_READ_FIELD(field) &&::engine::ReadJsonField(tolvaren_json, #field, tolvaren_record.field)

// Declares a record's JSON form inside the record, fields in the order given:
//   struct CardData { int suit; int rank; bool flip;
//                     TOLVAREN_JSON_RECORD(CardData, suit, rank, flip) };
// writes {"suit":2,"rank":13,"flip":true}; reads as ReadJsonValue says.
#define TOLVAREN_JSON_RECORD(Type, ...)                                                   \
  friend void to_json(::engine::Json& nlohmann_json_j, const Type& nlohmann_json_t) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))             \
  }                                                                                       \
  friend bool ReadJson(const ::engine::Json& tolvaren_json, Type& tolvaren_record) {     \
    return tolvaren_json.is_object()                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TOLVAREN_JSON_READ_FIELD, __VA_ARGS__)); \
  }

// The same, outside the record (at namespace scope, beside it), for records whose fields are
// public and whose header should not know about JSON.
#define TOLVAREN_JSON_RECORD_OUTSIDE(Type, ...)                                          \
  inline void to_json(::engine::Json& nlohmann_json_j, const Type& nlohmann_json_t) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))             \
  }                                                                                       \
  inline bool ReadJson(const ::engine::Json& tolvaren_json, Type& tolvaren_record) {     \
    return tolvaren_json.is_object()                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TOLVAREN_JSON_READ_FIELD, __VA_ARGS__)); \
  }

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

inline bool ReadFlag(const Json& json, bool& flag) {
  if (json.is_boolean()) {
    flag = json.get<bool>();
    return true;
  }
  if (json.is_number_unsigned() || json.is_number_integer()) {
    const int64_t number = json.get<int64_t>();
    if (number != 0 && number != 1) return false;
    flag = number == 1;
    return true;
  }
  return false;
}

template <std::integral T>
bool ReadInteger(const Json& json, T& value) {
  if (json.is_number_unsigned()) {
    const uint64_t number = json.get<uint64_t>();
    if (!std::in_range<T>(number)) return false;
    value = static_cast<T>(number);
    return true;
  }
  if (json.is_number_integer()) {
    const int64_t number = json.get<int64_t>();
    if (!std::in_range<T>(number)) return false;
    value = static_cast<T>(number);
    return true;
  }
  if (json.is_number_float()) {
    // [lowest, 2^digits) holds exactly the doubles that convert without overflow.
    const double number = json.get<double>();
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -end : 0.0;
    if (!(number >= lowest && number < end) || std::trunc(number) != number) return false;
    value = static_cast<T>(number);
    return true;
  }
  return false;
}

template <std::floating_point T>
bool ReadReal(const Json& json, T& value) {
  if (!json.is_number()) return false;
  const double number = json.get<double>();
  if (!std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  value = static_cast<T>(number);
  return true;
}

}  // namespace detail

template <class T>
bool ReadJsonValue(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return detail::ReadFlag(json, value);
  } else if constexpr (std::is_integral_v<T>) {
    return detail::ReadInteger(json, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::ReadReal(json, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return true;
  } else if constexpr (detail::IsVector<T>::value) {
    if (!json.is_array()) return false;
    T list(json.size());
    for (size_t i = 0; i < list.size(); ++i)
      if (!ReadJsonValue(json[i], list[i])) return false;
    value = std::move(list);
    return true;
  } else {
    return ReadJson(json, value);  // a record: its TOLVAREN_JSON_RECORD form
  }
}

// Compact text of any value with a JSON form: records, lists, maps in insertion order, ints.
template <class T>
std::string ToJsonText(const T& value) {
  return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses without throwing: nullopt for malformed text.
std::optional<Json> ParseJson(std::string_view text);

// Reads a value from JSON text without throwing: nullopt for malformed text or a value that
// does not read (see ReadJsonValue); a record's fields start from their defaults.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
  auto json = ParseJson(text);
  if (!json) return std::nullopt;
  T value{};
  if (!ReadJsonValue(*json, value)) return std::nullopt;
  return value;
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
