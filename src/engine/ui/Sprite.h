#pragma once

#include <optional>
#include <string>

#include "engine/ui/ImageInfo.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget showing one sprite of an atlas by name. A name the atlas lacks draws nothing and
// logs nothing. `Simple` stretches the sprite over the box; `Sliced` keeps its corners at their
// own size and stretches the edges and the middle (panels and bars). A sprite given a name
// while its size is still 0 × 0 takes the sprite's own size.
class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced };

  const std::string& atlasName() const { return atlas_; }
  void SetAtlas(std::string atlas);
  const std::string& spriteName() const { return sprite_; }
  void SetSpriteName(std::string sprite);
  Type type() const { return type_; }
  void SetType(Type type);
  // The slices: the sprite's own unless set here.
  Border border() const;
  void SetBorder(Border border);

  // Whether the atlas has the current sprite.
  bool exists() const;
  // Sizes the box to the sprite's own size in UI units.
  void MakeNaturalSize();

  void Emit(const WidgetNode& node, DrawContext& context) override;

 private:
  const ImageInfo* Info() const;

  std::string atlas_;
  std::string sprite_;
  Type type_ = Type::Simple;
  std::optional<Border> border_;
};

}  // namespace engine
