/*
 * Draws into a texture in place of the window and saves the result as a PNG. The constructor
 * leaves the texture set as the render target, so what is drawn during the object's life lands
 * there, and the destructor gives the window back. A null target_ means that the constructor
 * failed, and then SavePng and the destructor do nothing.
 */
#include "engine/sdl/Offscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/sdl/SdlBackend.h"

namespace engine::sdl {

Offscreen::Offscreen(SdlBackend& backend, Size size) : backend_(backend), size_(size) {
  SDL_Renderer* renderer = backend_.renderer();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // A maximum of 0 means that the renderer states no limit, so that side is not checked.
  if (size.w <= 0 || size.h <= 0 || (info.max_texture_width && size.w > info.max_texture_width) ||
      (info.max_texture_height && size.h > info.max_texture_height)) {
    error_ = fmt::format("a {}x{} picture is beyond what the renderer can draw ({}x{})", size.w,
                         size.h, info.max_texture_width, info.max_texture_height);
    return;
  }
  target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, size.w,
                              size.h);
  if (!target_ || SDL_SetRenderTarget(renderer, target_) != 0) {
    error_ = fmt::format("no {}x{} drawing target: {}", size.w, size.h, SDL_GetError());
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
}

Offscreen::~Offscreen() {
  if (!target_) return;
  // The renderer goes back to the window before the texture it was drawing into is destroyed.
  SDL_SetRenderTarget(backend_.renderer(), nullptr);
  SDL_DestroyTexture(target_);
}

bool Offscreen::SavePng(const std::string& path) {
  if (!target_) return false;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size_.w, size_.h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    error_ = fmt::format("no room for a {}x{} picture: {}", size_.w, size_.h, SDL_GetError());
    return false;
  }
  // Reads from the current render target, so target_ must still be set. The file is written only
  // if the read succeeded.
  bool saved = SDL_RenderReadPixels(backend_.renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888,
                                    surface->pixels, surface->pitch) == 0 &&
               IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) error_ = fmt::format("{} cannot be written: {}", path, SDL_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine::sdl
