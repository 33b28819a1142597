/*
 * Works out window sizes: one function shrinks a size into a room, the other turns it upright or
 * sideways.
 */
#include "engine/sdl/WindowShape.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Size FitWithin(Size wanted, Size room) {
  if (wanted.w <= 0 || wanted.h <= 0 || room.w <= 0 || room.h <= 0) return wanted;
  double scale = std::min({1.0, double(room.w) / wanted.w, double(room.h) / wanted.h});
  if (scale >= 1.0) return wanted;
  // Rounding down keeps the result inside the room: 540 × 960 in 1000 × 720 scales by 0.75 to 405
  // × 720.
  return {std::max(1, int(std::floor(wanted.w * scale))),
          std::max(1, int(std::floor(wanted.h * scale)))};
}

Size Shaped(Size current, bool portrait) {
  bool isPortrait = current.h > current.w;
  bool isLandscape = current.w > current.h;
  if ((portrait && isLandscape) || (!portrait && isPortrait)) return Turned(current);
  return current;
}

}  // namespace engine::sdl
