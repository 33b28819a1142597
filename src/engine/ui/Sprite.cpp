/*
 * Draws a named atlas sprite as one quad, or as up to nine when it is sliced and has a border. The
 * setters ignore an unchanged value and otherwise report through Changed. Emit asks the atlas for
 * a frame suited to the node's pixels per unit, so borders in UI units must be converted to that
 * frame's texture pixels before cutting it up.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/DrawPass.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Sprite::SetAtlas(std::string atlas) {
  if (atlas == atlas_) return;
  atlas_ = std::move(atlas);
  Changed();
}

void Sprite::SetSpriteName(std::string sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  // Info needs the atlas name, so SetAtlas has to come first for the size to be taken here.
  if (width() == 0 && height() == 0) MakeNaturalSize();
  Changed();
}

void Sprite::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  Changed();
}

void Sprite::SetBorder(Border border) {
  // An unset border differs from a set one of zero: the latter overrides the sprite's own slices.
  if (border_ && *border_ == border) return;
  border_ = border;
  Changed();
}

const ImageInfo* Sprite::Info() const {
  auto* ui = UISystem::current();
  if (!ui || atlas_.empty() || sprite_.empty()) return nullptr;
  return ui->atlas(atlas_).Info(sprite_);
}

Border Sprite::border() const {
  if (border_) return *border_;
  const ImageInfo* info = Info();
  return info ? info->border : Border{};
}

bool Sprite::exists() const {
  auto* ui = UISystem::current();
  return ui && !atlas_.empty() && !sprite_.empty() && ui->atlas(atlas_).Has(sprite_);
}

void Sprite::MakeNaturalSize() {
  if (const ImageInfo* info = Info())
    SetSize(static_cast<int>(std::lround(info->size.x)), static_cast<int>(std::lround(info->size.y)));
}

void Sprite::Emit(const WidgetNode& node, DrawContext& context) {
  if (atlas_.empty() || sprite_.empty()) return;
  const SpriteFrame* frame = context.ui.atlas(atlas_).Frame(sprite_, node.pixelsPerUnit, context.backend);
  if (!frame) return;
  Rect r = localRect();
  Border b = border_ ? *border_ : frame->border;
  if (type_ == Type::Simple || b.empty()) {
    context.Quad(node, r, frame->texture, {}, color());
    return;
  }
  // Corners keep their size unless the box is smaller than two of them.
  float shrinkX = std::min(1.f, b.left + b.right > 0 ? r.w / (b.left + b.right) : 1.f);
  float shrinkY = std::min(1.f, b.top + b.bottom > 0 ? r.h / (b.top + b.bottom) : 1.f);
  // Borders of 20 and 20 in a box 30 wide shrink by 0.75 to 15 each, leaving no middle.
  float left = b.left * shrinkX, right = b.right * shrinkX, top = b.top * shrinkY, bottom = b.bottom * shrinkY;
  // Texture pixels per UI unit: a 50 unit sprite held at 100 pixels gives 2, so a border of 10
  // cuts 20 pixels. The source cuts use the unshrunk borders, so a small box squeezes whole
  // corners.
  float tx = frame->pixels.w / frame->size.x, ty = frame->pixels.h / frame->size.y;
  float W = static_cast<float>(frame->pixels.w), H = static_cast<float>(frame->pixels.h);
  float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
  float sx[4] = {0, b.left * tx, W - b.right * tx, W};
  // Rows from the bottom up in UI units; the texture's rows run from the top down.
  float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
  // Descends while ys ascends, which is why the source rectangle below starts at sy[row + 1].
  float sy[4] = {H, H - b.bottom * ty, b.top * ty, 0};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      Rect src{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
      if (local.w <= 0 || local.h <= 0 || src.w <= 0 || src.h <= 0) continue;
      context.Quad(node, local, frame->texture, src, color());
    }
}

}  // namespace engine
