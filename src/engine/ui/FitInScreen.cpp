/*
 * Scales an object down to the tighter of the two screen directions: an 800 × 1000 box with margin
 * 20 on 1600 × 900 gets min(1.95, 0.86) = 0.86.
 */
#include "engine/ui/FitInScreen.h"

#include <algorithm>

#include "engine/ui/UIRoot.h"

namespace engine {

void FitInScreen::Apply() {
  UIRoot* root = UIRoot::Find();
  if (!root || size.x <= 0 || size.y <= 0) return;
  const Rect shown = root->visibleRect();
  const float scale = std::clamp(std::min((shown.w - 2 * margin) / size.x, (shown.h - 2 * margin) / size.y), 0.f, 1.f);
  const Vec3 fitted{scale, scale, 1};
  if (!(object().localScale == fitted)) object().localScale = fitted;
}

}  // namespace engine
