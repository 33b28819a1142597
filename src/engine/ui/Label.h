#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/Widget.h"

namespace engine {

// Text in a box. The font follows the current language; inline "[rrggbb]…[-]" codes colour
// parts of it. Text wraps within the box's width and shrinks until it fits the box; text too
// long even at the smallest size ends with an ellipsis, so nothing spills (a zero side does not
// constrain). A label given a key shows that key's text from
// the localization table and re-texts itself when the language changes.
class Label : public Widget {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  const std::string& text() const { return text_; }
  void SetText(std::string text);  // shown as it is; the label stops following a key
  const std::string& key() const { return key_; }
  void SetKey(std::string key);

  int fontSize() const { return fontSize_; }  // UI units
  void SetFontSize(int size);
  Align alignment() const { return align_; }
  void SetAlignment(Align align);
  VerticalAlign verticalAlignment() const { return valign_; }
  void SetVerticalAlignment(VerticalAlign valign);
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);  // off: one line per "\n", shrunk to fit
  // The least fraction of its size the text shrinks to before it is cut with an ellipsis
  // (a list of names stays readable); 0: down to the smallest size.
  float minScale() const { return minScale_; }
  void SetMinScale(float scale);

  // The layout of the last draw, in pixels (its pixel size tells how far the text shrank).
  const TextLayout& layout() const { return layout_; }

  void Emit(const WidgetNode& node, DrawContext& context) override;

  // The language changed: a new font, and a new text for a key.
  void OnLanguageChanged();
  // The UI system and its text cache are going away.
  void ForgetTextures();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void TextChanged();
  void LayOut(DrawContext& context, const std::string& font, int pixelSize, int boxW, int boxH);
  void ReleaseTextures();

  std::string text_, key_;
  int fontSize_ = 24;
  Align align_ = Align::Center;
  VerticalAlign valign_ = VerticalAlign::Middle;
  bool wrap_ = true;
  float minScale_ = 0;

  // What the layout was made for; any difference lays the text out again.
  bool stale_ = true;
  std::string layoutFont_;
  int layoutPixelSize_ = 0, layoutBoxW_ = 0, layoutBoxH_ = 0;
  TextLayout layout_;
  std::vector<const TextCache::Entry*> textures_;  // one per run of the layout
  TextCache* cache_ = nullptr;  // where textures_ came from
};

}  // namespace engine
