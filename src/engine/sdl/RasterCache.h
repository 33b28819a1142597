#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// Pictures rasterised in an earlier run, kept as raw pixels in a folder of the player's data, so
// that a start draws its backdrop without rasterising it again. An entry names its source file
// with that file's size, modification time and content hash: a changed source, a short or
// damaged entry or another size makes it absent (a damaged one is logged), and the next Store
// rewrites it. Past `byteLimit` the oldest entries go.
class RasterCache {
 public:
  struct Picture {
    int w = 0, h = 0;
    uint32_t format = 0;         // the rasteriser's pixel format, four bytes a pixel
    std::vector<uint8_t> bytes;  // w × h × 4, rows top to bottom, no padding
  };

  explicit RasterCache(std::filesystem::path folder, uint64_t byteLimit = uint64_t(96) << 20);

  // The picture `source` made at the asked size, when an entry for it still holds.
  std::optional<Picture> Find(const std::string& source, int askedW, int askedH) const;
  // Keeps `picture` for the next run; false when it could not be written (nothing else changes).
  bool Store(const std::string& source, int askedW, int askedH, const Picture& picture) const;

  std::filesystem::path EntryPath(const std::string& source, int askedW, int askedH) const;

 private:
  struct Stamp {
    uint64_t size = 0;
    int64_t modified = 0;  // nanoseconds of the file's clock
    uint64_t hash = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  static std::optional<Stamp> StampOf(const std::string& source);
  void Trim(const std::filesystem::path& kept) const;

  std::filesystem::path folder_;
  uint64_t byteLimit_;
};

}  // namespace engine::sdl
