#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/VanteloUtils.h"

namespace OldUi {

// The older copy of the shared utilities, still used by the interface code: the same
// operations as Vantelo::Utils (which does the work), its own list of installed packages,
// localization lookups and analytics events.
class Utils {
 public:
  static int GetRandomInt(int max) { return Vantelo::Utils::GetRandomInt(max); }
  template <class T>
  static void Shuffle(std::vector<T>& list) { Vantelo::Utils::Shuffle(list); }
  static int64_t GetUnixTime() { return Vantelo::Utils::GetUnixTime(); }
  static int64_t GetTimeStamp() { return Vantelo::Utils::GetTimeStamp(); }
  static std::string FormatTime(int time) { return Vantelo::Utils::FormatTime(time); }
  static int ParserInt(std::string_view text, int defVal) {
    return Vantelo::Utils::ParserInt(text, defVal);
  }
  static std::optional<std::vector<std::string>> SplitStr(std::string_view str) {
    return Vantelo::Utils::SplitStr(str);
  }
  static std::string Md5Sum(std::string_view text) { return Vantelo::Utils::Md5Sum(text); }

  static std::string GetDataPath() { return Vantelo::Utils::GetDataPath(); }
  static void CreateFolder(const std::string& path) { Vantelo::Utils::CreateFolder(path); }
  static void CreateFile(const std::string& filePath, std::span<const uint8_t> content) {
    Vantelo::Utils::CreateFile(filePath, content);
  }
  static bool isFileExists(const std::string& path) { return Vantelo::Utils::isFileExists(path); }
  static void DeleteFile(const std::string& fileName) { Vantelo::Utils::DeleteFile(fileName); }
  static void CopyFile(const std::string& fromPath, const std::string& toPath) {
    Vantelo::Utils::CopyFile(fromPath, toPath);
  }
  static engine::Routine SetTexture(engine::Texture& texture, std::string textureLocalUrl) {
    return Vantelo::Utils::SetTexture(texture, std::move(textureLocalUrl));
  }

  // --- installed packages (Android; empty elsewhere) ---
  static const std::vector<std::string>& GetAllPackages();
  static bool IsPackageInstalled(std::string_view packageName);

  // --- localization ---
  // The current language's text for `key`, or `key` itself when there is none.
  static std::string GetLocalizationValue(std::string_view key);

  // --- analytics ---
  // "a=1;b=2" → (a, 1), (b, 2): pieces with exactly one "=", in order, duplicates kept.
  static std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view paramStr);
  // Sends a custom analytics event (Android; nothing elsewhere).
  static void UmengOnEvnet(const std::string& eventKey, const std::string& eventValue);

 private:
  static inline std::vector<std::string> allInstalledPackages;
};

}  // namespace OldUi
