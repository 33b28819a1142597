#pragma once

#include "engine/backend/Backend.h"

namespace engine::sdl {

// `wanted` shrunk, keeping its aspect, until it fits within `room`; never grown.
Size FitWithin(Size wanted, Size room);

// `current` turned to the asked shape: width and height swap only when the shape differs.
// A square counts as both shapes.
Size Shaped(Size current, bool portrait);

// `current` turned a quarter: width and height swapped.
inline Size Turned(Size current) { return {current.h, current.w}; }

}  // namespace engine::sdl
