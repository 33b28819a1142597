#pragma once

#include <string>

#include "engine/backend/Backend.h"

struct SDL_Texture;

namespace engine::sdl {

class SdlBackend;

// Redirects the backend's drawing into a texture of its own size, so a picture larger than
// the display can be drawn exactly as the game draws it and saved. While it is open the
// backend's screen is the texture (the renderer reports the target's size).
class Offscreen {
 public:
  Offscreen(SdlBackend& backend, Size size);
  ~Offscreen();  // draws to the window again
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // Empty when the target is ready; otherwise why it could not be made.
  const std::string& error() const { return error_; }
  // Writes what was drawn last as a PNG; false, with error() set, when it cannot.
  bool SavePng(const std::string& path);

 private:
  SdlBackend& backend_;
  Size size_;
  SDL_Texture* target_ = nullptr;
  std::string error_;
};

}  // namespace engine::sdl
