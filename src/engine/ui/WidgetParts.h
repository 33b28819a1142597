#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;
class Sprite;

// The widgets every screen is built from, each set up in one call.

// A `w` × `h` sprite of `atlas` on `object`, at `depth` in its panel.
Sprite* AddSprite(Object* object, const std::string& atlas, const char* name, int w, int h, int depth);
// A label on a new child `name` of `parent`, at `at`. The place and colour come by reference: the
// browser's compiler passes a struct by value as a copy in the caller's frame, and a wrapper's
// tail call here would read it after that frame is gone.
Label* AddLabel(Object* parent, const char* name, const Vec3& at, int w, int h, int fontSize, const Color& color,
                int depth);

}  // namespace engine
