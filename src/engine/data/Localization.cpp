/*
 * Loads a CSV table into rows by key and answers lookups in the current language. The header row
 * supplies the language names, and a name's position there is also the index of its text in a row.
 * That index is cached for the current language and worked out again on loading and on switching;
 * -1 means no column, and then Get returns the key. Switching calls the listeners, loading does
 * not. A separate part maps system locale strings to language names.
 */
#include "engine/data/Localization.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/data/Csv.h"
#include "engine/data/Files.h"

namespace engine {
namespace {

struct LanguageCode {
  std::string_view code;
  std::string_view name;
};

// ISO 639-1 codes to the engine's language names.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},     {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},    {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},
    {"nn", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
};

// Locale parts, script or region, that select Simplified Chinese; compared in lower case.
constexpr std::array<std::string_view, 4> kSimplifiedMarks = {"hans", "cn", "sg", "chs"};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for negative values, which a signed char gives for
  // non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Locale parts split at '_', '-', '.' and '@', lower case: "zh_Hant_TW.UTF-8" → zh, hant, tw, utf8.
std::vector<std::string> LocaleParts(std::string_view locale) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') {
      parts.push_back(Lower(part));
      part.clear();
    } else {
      part += c;
    }
  }
  // The last part is added even when empty, so the list has at least one entry and
  // SystemLanguageName may take the front.
  parts.push_back(Lower(part));
  return parts;
}

}  // namespace

Localization& Localization::Main() {
  static Localization main;
  return main;
}

bool Localization::Load(const std::filesystem::path& csvFile) {
  auto bytes = Files::ReadBytes(csvFile);
  if (!bytes) {
    // A failed load drops the earlier table too, so old texts do not linger.
    languages_.clear();
    rows_.clear();
    column_ = -1;
    LogError("Localization: cannot read '" + csvFile.string() + "'; keys are shown instead of texts");
    return false;
  }
  return LoadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                  csvFile.string());
}

bool Localization::LoadText(std::string_view csv, std::string_view source) {
  std::vector<CsvRow> table = ParseCsv(csv);
  languages_.clear();
  rows_.clear();
  column_ = -1;
  // One cell would be the key column alone, with no language beside it.
  if (table.empty() || table.front().size() < 2) {
    LogError("Localization: '" + std::string(source) +
             "' has no language columns; keys are shown instead of texts");
    return false;
  }
  // Skips the key column. With "KEY,English,French" English becomes 0 and French 1, matching the
  // rows once their key is erased below.
  languages_.assign(table.front().begin() + 1, table.front().end());
  for (size_t r = 1; r < table.size(); ++r) {
    CsvRow& row = table[r];
    if (row.empty() || row.front().empty()) continue;
    // The key is moved out before the erase shifts the texts down to start at index 0.
    std::string key = std::move(row.front());
    row.erase(row.begin());
    // The first row wins when a key occurs twice; later ones are ignored.
    rows_.try_emplace(std::move(key), std::move(row));
  }
  column_ = Column(language_);
  // The insert succeeds only the first time, so a language is warned about once, even across
  // reloads.
  if (column_ < 0 && reportedMissing_.insert(language_).second)
    LogWarning("Localization: no column for '" + LoggedValue(language_) + "'; keys are shown instead of texts");
  return true;
}

bool Localization::HasLanguage(std::string_view name) const { return Column(name) >= 0; }

int Localization::Column(std::string_view name) const {
  auto it = std::find(languages_.begin(), languages_.end(), name);
  return it == languages_.end() ? -1 : static_cast<int>(it - languages_.begin());
}

void Localization::SetLanguage(std::string_view name) {
  // Choosing the current language again neither calls the listeners nor logs.
  if (name == language_) return;
  language_ = std::string(name);
  column_ = Column(language_);
  // Without a loaded table there is no warning yet; LoadText checks the chosen language when it
  // runs.
  if (column_ < 0 && !languages_.empty() && reportedMissing_.insert(language_).second)
    LogWarning("Localization: no column for '" + LoggedValue(language_) + "'; keys are shown instead of texts");
  // A listener may add or remove listeners; tell the ones present now.
  std::vector<Listener> listeners = listeners_;
  // Works on the copy, so a listener removed during this round is still called in it, and one
  // added waits for the next change.
  for (auto& listener : listeners) listener.call();
}

std::string Localization::LanguageLabel(std::string_view name) const {
  int column = Column(name);
  auto row = rows_.find("language");
  // Rows are not padded, so a short row may end before this column.
  if (column < 0 || row == rows_.end() || column >= static_cast<int>(row->second.size()) ||
      row->second[column].empty())
    return std::string(name);
  return row->second[column];
}

std::string Localization::Get(std::string_view key) const {
  if (column_ < 0) return std::string(key);
  // The map is searched by std::string, hence the temporary.
  auto row = rows_.find(std::string(key));
  if (row == rows_.end() || column_ >= static_cast<int>(row->second.size()) ||
      row->second[column_].empty())
    return std::string(key);
  return row->second[column_];
}

int Localization::AddListener(std::function<void()> listener) {
  // Ids count up and are not reused, so an old id cannot remove a newer listener.
  int id = nextListenerId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void Localization::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

std::string Localization::SystemLanguageName(std::string_view locale) {
  std::vector<std::string> parts = LocaleParts(locale);
  const std::string& code = parts.front();
  if (code == "zh" || code == "chinese") {
    // Looks past the language for a mark: "zh_CN.UTF-8" has the part "cn" and gives Simplified,
    // while "zh_TW" has none and falls through to Traditional.
    for (size_t i = 1; i < parts.size(); ++i)
      for (auto mark : kSimplifiedMarks)
        if (parts[i] == mark) return "ChineseSimplified";
    return "ChineseTraditional";
  }
  if (code == "chinesesimplified") return "ChineseSimplified";
  if (code == "chinesetraditional") return "ChineseTraditional";
  // Matches a code or a full language name, so "de_DE" and "German_Germany" both give "German".
  // Only the first locale part counts; "C" or an empty locale matches nothing and ends at English.
  for (const auto& entry : kLanguageCodes)
    if (code == entry.code || code == Lower(entry.name)) return std::string(entry.name);
  return "English";
}

}  // namespace engine
