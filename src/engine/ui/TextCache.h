#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/backend/Backend.h"

namespace engine {

// Rendered text textures by (font, pixel size, text, wrap width), shared between labels. An
// entry no label uses any more is kept for a while (a clock label comes back to the same
// digits) and freed once too many such entries pile up.
class TextCache {
 public:
  struct Entry {
    TextureId texture = 0;
    Size size;
    int users = 0;
    uint64_t lastUse = 0;
  };
  static constexpr size_t kIdleLimit = 256;

  explicit TextCache(Backend& backend) : backend_(backend) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of `text`, rendered on first use; the caller holds it until Release.
  const Entry* Acquire(const TextStyle& style, const std::string& text);
  void Release(const TextStyle& style, const std::string& text);

  int renders() const { return renders_; }

 private:
  using Key = std::tuple<std::string, int, std::string, int>;
  static Key MakeKey(const TextStyle& style, const std::string& text) {
    return {style.fontPath, style.pixelSize, text, style.wrapWidth};
  }
  void Trim();

  Backend& backend_;
  std::map<Key, Entry> entries_;
  size_t idle_ = 0;
  uint64_t clock_ = 0;
  int renders_ = 0;
};

}  // namespace engine
