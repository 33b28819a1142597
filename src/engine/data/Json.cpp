/*
 * Parses text with exceptions turned off and logs stored values that do not read, at most once per
 * key.
 */
#include "engine/data/Json.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text) {
  Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

namespace detail {

void ReportUnreadableStored(std::string_view key, std::string_view text) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  {
    std::lock_guard lock(mutex);
    // The insertion fails for a key already reported; the mutex covers only this check, not the
    // logging.
    if (!reported.emplace(key).second) return;
  }
  LogWarning("Stored value '" + std::string(key) + "' is unreadable and counts as absent: " + LoggedValue(text, 80));
}

}  // namespace detail
}  // namespace engine
