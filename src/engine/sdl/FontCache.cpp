/*
 * Hands out fonts from a map that owns them, so a pointer from Get is valid only until Clear.
 */
#include "engine/sdl/FontCache.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::sdl {

TTF_Font* FontCache::Get(const std::string& path, int pixelSize) {
  // Failures are remembered by path alone, so one at any size gives null for all sizes; a size of
  // zero or less marks nothing.
  if (pixelSize <= 0 || unreadable_.contains(path)) return nullptr;
  auto key = std::make_pair(path, pixelSize);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    unreadable_.insert(path);
    LogWarning(fmt::format("Font {} cannot be opened: {}", path, TTF_GetError()));
    return nullptr;
  }
  fonts_.emplace(std::move(key), font);
  return font;
}

void FontCache::Clear() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

}  // namespace engine::sdl
