#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

namespace engine {

// A stretch of text in one colour. `coloured` runs carry an inline code's RGB; the others take
// the label's own colour.
struct TextRun {
  std::string text;
  Color color;
  bool coloured = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits "[rrggbb]…[-]" codes out of `text`. Codes nest; "[-]" returns to the colour before.
// Anything in brackets that is not a code stays as text.
std::vector<TextRun> ParseColorCodes(std::string_view text);

// The same text without its colour codes.
std::string StripColorCodes(std::string_view text);

// Whether the text holds a Chinese, Japanese or Korean character.
bool HasCjk(std::string_view utf8);

// One run placed on a line, in pixels from the line's left edge.
struct PlacedRun {
  std::string text;
  Color color;
  bool coloured = false;
  int line = 0;
  int x = 0;
  int width = 0;
};

struct TextLayout {
  std::vector<PlacedRun> runs;
  std::vector<int> lineWidths;
  int pixelSize = 0;
  int lineHeight = 0;
  int width = 0;   // the widest line
  int height = 0;  // lines × line height
};

// Measures one line of text at a pixel size (the backend's MeasureText, or a stand-in in tests).
using MeasureFn = std::function<Size(int pixelSize, const std::string& utf8)>;

// Lays `runs` out at `pixelSize`. With `wrapWidth` > 0, lines break at spaces and between
// CJK characters so that no line is wider, unless a single word is. "\n" always breaks.
TextLayout LayOutText(const std::vector<TextRun>& runs, int pixelSize, int wrapWidth, const MeasureFn& measure);

// The largest pixel size from `maxPixelSize` down to `minPixelSize` at which the text fits a
// box of `boxW` × `boxH` pixels (a zero side does not constrain), and its layout. Wraps when
// `wrap` is set; otherwise it only shrinks. Text too long even at `minPixelSize` keeps the lines
// that fit and ends with an ellipsis within the box.
TextLayout FitText(const std::vector<TextRun>& runs, int maxPixelSize, int minPixelSize, int boxW, int boxH,
                   bool wrap, const MeasureFn& measure);

}  // namespace engine
