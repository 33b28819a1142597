/*
 * Draws a picture through a raster copy requested at the size the box has on screen. Emit chooses
 * that copy anew for each drawing and keeps it in raster_ until the next one.
 */
#include "engine/ui/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/DrawPass.h"

namespace engine {

void Texture::SetTexture(std::shared_ptr<TextureResource> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  raster_.reset();
  Changed();
}

bool Texture::SetTexture(const std::string& path) {
  auto texture = TextureResource::Load(path);
  bool found = texture != nullptr;
  // Runs for a null result too, so a missing path clears the previous picture.
  SetTexture(std::move(texture));
  return found;
}

void Texture::SetFill(Fill fill) {
  if (fill == fill_) return;
  fill_ = fill;
  Changed();
}

void Texture::Emit(const WidgetNode& node, DrawContext& context) {
  if (!texture_ || width() <= 0 || height() <= 0) return;
  Vec2 natural = texture_->size();
  if (natural.x <= 0 || natural.y <= 0) return;
  float boxW = width() * node.toScreen.ScaleX(), boxH = height() * node.toScreen.ScaleY();
  Rect src;
  if (fill_ == Fill::Stretch) {
    // The old copy is held until the new one is returned, so an unchanged size finds it again
    // instead of rasterising anew.
    raster_ = texture_->Raster(static_cast<int>(std::lround(boxW)), static_cast<int>(std::lround(boxH)));
    if (!raster_) return;
  } else {
    // Scale the picture until it covers the box, then show the middle of it.
    float k = std::max(boxW / natural.x, boxH / natural.y);
    int rasterW = static_cast<int>(std::lround(natural.x * k)), rasterH = static_cast<int>(std::lround(natural.y * k));
    raster_ = texture_->Raster(rasterW, rasterH);
    if (!raster_) return;
    Size actual = context.backend.TextureSize(raster_->id());
    // An image's copy ignores the requested size, so the crop is rescaled to its real one. A 100 ×
    // 100 image in a 200 × 100 box has k = 2 and a factor of 0.5, which crops to 100 × 50 starting
    // at (0, 25).
    float perBoxPixel = actual.w / (natural.x * k);
    float w = boxW * perBoxPixel, h = boxH * perBoxPixel;
    src = {(actual.w - w) / 2, (actual.h - h) / 2, w, h};
  }
  context.Quad(node, localRect(), raster_->id(), src, color());
}

}  // namespace engine
