#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class Texture;
}

namespace Vantelo {

// The small operations the game shares: time, random numbers, tolerant parsing, URL
// parameters, MD5, files, and the installed Android packages. No instances.
class Utils {
 public:
  // --- random ---
  static int GetRandomInt(int max);  // 0 … max − 1 from the engine's generator; max >= 1
  // Fisher–Yates from the end, with the engine's generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = GetRandomInt(n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // --- time ---
  static int64_t GetUnixTime();   // whole seconds since 1970-01-01 00:00 UTC; 64 bits, past 2038
  static int64_t GetTimeStamp();  // the same value
  static std::string FormatTime(int time);  // seconds as "mm:ss": 75 → "01:15", 6000 → "100:00"

  // --- text ---
  // The decimal integer in `text` (sign and surrounding white space allowed), else `defVal`:
  // for empty text, anything else in it, or a number outside int's range.
  static int ParserInt(std::string_view text, int defVal);
  // The pieces between commas, empty ones kept; none for empty text.
  static std::optional<std::vector<std::string>> SplitStr(std::string_view str);
  // The value of `parameterKey` in an absolute URL's query, undecoded; the last match wins;
  // empty when there is none or `url` is not an absolute URL.
  static std::string GetUrlParameter(std::string_view url, std::string_view parameterKey);
  static bool IsAbsoluteUrl(std::string_view url);  // a scheme and a well-formed rest
  static std::string Md5Sum(std::string_view text);  // 32 lower-case hex digits

  // --- files ---
  static std::string GetDataPath();
  static void CreateFolder(const std::string& path);
  static void CreateFile(const std::string& filePath, std::span<const uint8_t> content);
  static bool isFileExists(const std::string& path);
  static void DeleteFile(const std::string& fileName);
  static void CopyFile(const std::string& fromPath, const std::string& toPath);  // never overwrites
  // Loads a local picture into `image` (a routine owned by the image's object); on any error
  // the image keeps what it shows.
  static engine::Routine SetTexture(engine::Texture& image, std::string textureLocalUrl);

  // --- installed packages (Android; empty elsewhere) ---
  static const std::vector<std::string>& GetAllInstalledApps();  // queries, then remembers
  static bool IsAppInstalled(std::string_view packageName);       // from the last query
  // The package names the package manager reports, in its order; stores nothing.
  static std::vector<std::string> QueryInstalledPackages();

 private:
  static inline std::vector<std::string> allInstalledPackages;
};

}  // namespace Vantelo
