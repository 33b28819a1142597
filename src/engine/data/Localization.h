#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The interface texts: a table whose first column is the key and whose other columns are the
// languages, named by the header row ("KEY,English,French,…"). Text by key in the current
// language, or the key itself when the text is missing or empty.
class Localization {
 public:
  // The table every label reads.
  static Localization& Main();

  // --- loading: a missing or unreadable table logs one line and leaves the table empty ---
  bool Load(const std::filesystem::path& csvFile);
  bool LoadText(std::string_view csv, std::string_view source = "localization table");

  // --- languages ---
  const std::vector<std::string>& languages() const { return languages_; }
  bool HasLanguage(std::string_view name) const;
  const std::string& language() const { return language_; }
  // Switches and tells every listener; a name without a column logs once and shows keys.
  void SetLanguage(std::string_view name);
  // The "language" row of a column: the language's own name for itself ("Français").
  std::string LanguageLabel(std::string_view name) const;

  // --- texts ---
  std::string Get(std::string_view key) const;

  // --- listeners: told after every change of language (labels re-text) ---
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);

  // The engine's language name for a system locale: "fr_FR.UTF-8" → "French",
  // "zh-Hans" → "ChineseSimplified", "zh_TW" → "ChineseTraditional"; plain Chinese falls back
  // to "ChineseTraditional", anything unknown to "English".
  static std::string SystemLanguageName(std::string_view locale);

 private:
  int Column(std::string_view name) const;  // -1: none

  std::vector<std::string> languages_;
  std::unordered_map<std::string, std::vector<std::string>> rows_;  // key → text per language
  std::string language_ = "English";
  int column_ = -1;
  std::set<std::string, std::less<>> reportedMissing_;  // languages without a column, logged
  struct Listener {
    int id;
    std::function<void()> call;
  };
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
