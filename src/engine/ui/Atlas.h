#pragma once

#include <string>
#include <unordered_map>

#include "engine/backend/Backend.h"
#include "engine/ui/ImageInfo.h"

namespace engine {

// A sprite ready to draw: its texture at the current pixel scale and its size in UI units.
struct SpriteFrame {
  TextureId texture = 0;
  Size pixels;
  Vec2 size;
  Border border;
};

// A named set of sprites, one file each in a folder: "Name.svg", or "Name.png" / "Name@2x.png"
// (a PNG drawn at 2 pixels per UI unit). A sprite is rasterised the first time it is drawn, at
// its UI size × the pixel scale, and again when the pixel scale changes.
class Atlas {
 public:
  Atlas(std::string name, std::string folder);
  // The running UI system's atlas of that name ("cards", "ui"); null without a UI system.
  static Atlas* Get(const std::string& name);

  const std::string& name() const { return name_; }
  // Answers from the folder's listing, without rasterising.
  bool Has(const std::string& sprite);
  // The sprite's size and slices; null for an unknown or unreadable sprite.
  const ImageInfo* Info(const std::string& sprite);
  // The sprite at `pixelsPerUnit`; null for an unknown sprite or one that fails to load.
  const SpriteFrame* Frame(const std::string& sprite, float pixelsPerUnit, Backend& backend);

  int rasterisations() const { return rasterisations_; }
  // Frees every texture (the backend is going away, or the art must be made again).
  void Release(Backend& backend);

 private:
  struct Entry {
    std::string path;
    float pngScale = 1;
    bool infoRead = false;
    bool unreadable = false;
    ImageInfo info;
    SpriteFrame frame;
    float scale = 0;  // pixels per unit `frame` was made at (or failed at)
  };
  void Scan();
  Entry* Find(const std::string& sprite);

  std::string name_;
  std::string folder_;
  bool scanned_ = false;
  std::unordered_map<std::string, Entry> entries_;
  int rasterisations_ = 0;
};

}  // namespace engine
