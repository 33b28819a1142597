#pragma once

#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

namespace engine {

// Nine-slice insets, in UI units.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  friend bool operator==(Border, Border) = default;
};

// What an image file says about itself without being decoded.
struct ImageInfo {
  bool svg = false;
  Vec2 size;      // UI units: an SVG's width × height; a PNG's or JPEG's pixels ÷ its scale
  Border border;  // an SVG's data-slice="left top right bottom"
};

// `own` scaled down, keeping its shape, so that its shorter side is at most `shortSide`; never up.
Size ScaledToShortSide(Size own, int shortSide);

// Reads an SVG's root element or a PNG's or JPEG's header (PNG and JPEG are told by their
// content, whatever the extension's case). `pngScale` is the pixels per UI unit a PNG
// was drawn at ("Name@2x.png": 2). Nothing for a file that is missing or unreadable.
std::optional<ImageInfo> ReadImageInfo(const std::string& path, float pngScale = 1);

}  // namespace engine
