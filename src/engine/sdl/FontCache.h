#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Fonts opened once per (file, pixel size) and kept until Clear. A file that cannot be opened
// is logged once and gives null from then on.
class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache() { Clear(); }

  TTF_Font* Get(const std::string& path, int pixelSize);
  void Clear();  // before TTF_Quit

 private:
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> unreadable_;
};

}  // namespace engine::sdl
