/*
 * Draws text as one quad per laid-out run and lays it out again only when something the layout
 * depends on has changed. Setters mark the layout stale or just ask for a redraw; Emit compares
 * font, pixel size and box with those of the last layout and calls LayOut on a difference. LayOut
 * swaps the run textures held from the UI's text cache, keeping textures_ index for index with
 * layout_.runs.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Localization.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr int kMinPixelSize = 6;  // text never shrinks below this, however long
}

void Label::SetText(std::string text) {
  // Cleared before the comparison, so the label stops following its key even when the text is the
  // same.
  key_.clear();
  if (text == text_) return;
  text_ = std::move(text);
  TextChanged();
}

void Label::SetKey(std::string key) {
  std::string text = Localization::Main().Get(key);
  key_ = std::move(key);
  if (text == text_) return;
  text_ = std::move(text);
  TextChanged();
}

void Label::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  TextChanged();
}

// Alignment only moves the quads in Emit, so the layout and its textures are kept.
void Label::SetAlignment(Align align) {
  if (align == align_) return;
  align_ = align;
  Changed();
}

void Label::SetVerticalAlignment(VerticalAlign valign) {
  if (valign == valign_) return;
  valign_ = valign;
  Changed();
}

void Label::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  TextChanged();
}

void Label::SetMinScale(float scale) {
  if (scale == minScale_) return;
  minScale_ = scale;
  TextChanged();
}

void Label::TextChanged() {
  stale_ = true;
  Changed();
}

void Label::OnLanguageChanged() {
  if (!key_.empty()) {
    std::string key = key_;
    SetKey(std::move(key));
  }
  stale_ = true;
  Changed();
}

void Label::OnCreate() {
  if (auto* ui = UISystem::current()) ui->AddLabel(this);
  // The language may have changed between SetKey and now (a scene sets the player's language
  // while it is still being built), before this label heard of changes.
  if (!key_.empty()) OnLanguageChanged();
}

void Label::OnDestroy() {
  ReleaseTextures();
  if (auto* ui = UISystem::current()) ui->RemoveLabel(this);
}

// Nothing is released, since the cache itself is going. layout_ still has its runs, so stale_ must
// be set: it makes Emit lay out anew before it indexes textures_.
void Label::ForgetTextures() {
  textures_.clear();
  cache_ = nullptr;
  stale_ = true;
}

void Label::ReleaseTextures() {
  if (cache_) {
    // Rebuilds the style used to acquire, so this must run before LayOut overwrites layoutFont_
    // and layout_.
    TextStyle style{layoutFont_, layout_.pixelSize, 0};
    for (const auto& run : layout_.runs) cache_->Release(style, run.text);
  }
  textures_.clear();
  cache_ = nullptr;
}

void Label::LayOut(DrawContext& context, const std::string& font, int pixelSize, int boxW, int boxH) {
  ReleaseTextures();
  stale_ = false;
  layoutFont_ = font;
  layoutPixelSize_ = pixelSize;
  layoutBoxW_ = boxW;
  layoutBoxH_ = boxH;
  layout_ = {};
  if (font.empty() || text_.empty() || pixelSize <= 0) return;
  Backend& backend = context.backend;
  MeasureFn measure = [&](int size, const std::string& s) { return backend.MeasureText({font, size, 0}, s); };
  // A pixelSize of 48 with minScale_ 0.5 may shrink to 24, and with 0 to 6. A pixelSize of 5 is
  // below the floor, and the min in the next call keeps it at 5.
  const int smallest = std::max(kMinPixelSize, static_cast<int>(std::lround(pixelSize * minScale_)));
  layout_ = FitText(ParseColorCodes(text_), pixelSize, std::min(smallest, pixelSize), boxW, boxH, wrap_, measure);
  cache_ = &context.ui.text();
  TextStyle style{font, layout_.pixelSize, 0};
  for (const auto& run : layout_.runs) textures_.push_back(cache_->Acquire(style, run.text));
}

void Label::Emit(const WidgetNode& node, DrawContext& context) {
  float sx = node.toScreen.ScaleX(), sy = node.toScreen.ScaleY();
  if (sx <= 0 || sy <= 0) return;
  const std::string& font = context.ui.fonts().ForText(Localization::Main().language(), text_);
  int pixelSize = static_cast<int>(std::lround(fontSize_ * sy));
  // Rounded down, so text that fits the whole-pixel box also fits the real one.
  int boxW = static_cast<int>(std::floor(width() * sx)), boxH = static_cast<int>(std::floor(height() * sy));
  if (stale_ || font != layoutFont_ || pixelSize != layoutPixelSize_ || boxW != layoutBoxW_ || boxH != layoutBoxH_)
    LayOut(context, font, pixelSize, boxW, boxH);
  if (layout_.runs.empty()) return;

  // The box in local units; a side of 0 takes the text's own extent around the pivot.
  Rect box = localRect();
  // The layout is in pixels; dividing by the scale gives local units, which the node's transform
  // scales up again.
  float textW = layout_.width / sx, textH = layout_.height / sy;
  if (width() == 0) box = {-pivot().x * textW, box.y, textW, box.h};
  if (height() == 0) box = {box.x, -pivot().y * textH, box.w, textH};
  // Local y runs up, so this is the text's upper edge. In the middle, a box from -20 to 20 with
  // text 20 high gives -20 + (40 + 20) / 2 = 10, and the text spans 10 to -10.
  float top = valign_ == VerticalAlign::Top      ? box.y + box.h
              : valign_ == VerticalAlign::Bottom ? box.y + textH
                                                 : box.y + (box.h + textH) / 2;
  float lineH = layout_.lineHeight / sy;
  Color own = color();
  for (size_t i = 0; i < layout_.runs.size(); ++i) {
    const PlacedRun& run = layout_.runs[i];
    const TextCache::Entry* entry = textures_[i];
    if (!entry->texture) continue;
    float lineW = layout_.lineWidths[run.line] / sx;
    float left = align_ == Align::Left ? box.x : align_ == Align::Right ? box.x + box.w - lineW : box.x + (box.w - lineW) / 2;
    float w = entry->size.w / sx, h = entry->size.h / sy;
    float y = top - run.line * lineH - h;
    // A colour code replaces the hue but keeps the label's alpha, so coloured parts fade with the
    // rest.
    Color c = run.coloured ? Color{run.color.r, run.color.g, run.color.b, own.a} : own;
    context.Quad(node, {left + run.x / sx, y, w, h}, entry->texture, {}, c);
  }
}

}  // namespace engine
