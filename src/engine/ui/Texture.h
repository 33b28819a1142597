#pragma once

#include <memory>
#include <string>

#include "engine/ui/TextureResource.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget showing one whole picture: a texture resource or a loaded image. `Stretch` fills
// the box exactly; `Cover` keeps the picture's shape and fills the box, cropping the overflow
// evenly (backdrops).
class Texture : public Widget {
 public:
  enum class Fill { Stretch, Cover };

  const std::shared_ptr<TextureResource>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<TextureResource> texture);
  // A resource by path ("Textures/UI/BG/BG01"); false, showing nothing, when it is missing.
  bool SetTexture(const std::string& path);
  Fill fill() const { return fill_; }
  void SetFill(Fill fill);

  void Emit(const WidgetNode& node, DrawContext& context) override;

 private:
  std::shared_ptr<TextureResource> texture_;
  std::shared_ptr<RasterCopy> raster_;  // the copy last drawn, held so it is not freed under us
  Fill fill_ = Fill::Stretch;
};

}  // namespace engine
