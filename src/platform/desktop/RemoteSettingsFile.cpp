/*
 * Loads the settings file into a map once, in the constructor, and answers lookups from that map
 * afterwards. ReadValues gives a result only when the whole text is valid, so values_ is either
 * complete or empty.
 */
#include "platform/desktop/RemoteSettingsFile.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace platform {
namespace {

// Every value of a JSON object of strings; none when the text is anything else.
std::optional<std::map<std::string, std::string>> ReadValues(std::string_view text) {
  const std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json->items()) {
    // One value of another type rejects the whole object: {"a": "1", "b": 2} yields nothing, not
    // just a.
    if (!value.is_string()) return std::nullopt;
    values[key] = value.get<std::string>();
  }
  return values;
}

}  // namespace

RemoteSettingsFile::RemoteSettingsFile(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  if (!engine::Files::Exists(file)) return;
  const std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadBytes(file);
  // The view borrows the file's bytes without copying them; ReadValues copies the strings out, so
  // nothing points into the buffer later.
  auto values = bytes ? ReadValues(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                      : std::nullopt;
  if (!values) {
    engine::LogWarning("Remote settings: " + engine::LoggedValue(file.string(), 200) +
                       (bytes ? " is not a JSON object of strings" : " cannot be read") +
                       "; no remote settings this run");
    return;
  }
  values_ = std::move(*values);
  engine::Log("Remote settings: " + std::to_string(values_.size()) + " keys from " +
              engine::LoggedValue(file.string(), 200));
}

std::string RemoteSettingsFile::GetString(const std::string& key) const {
  auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

}  // namespace platform
