/*
 * Shows a fraction as the foreground's width: 0.25 of a fullWidth of 200 makes it 50 wide.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widget.h"

namespace engine {

void ProgressBar::SetValue(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
  if (!foreground) return;
  if (fullWidth == 0) fullWidth = foreground->width();
  foreground->SetWidth(static_cast<int>(std::lround(fullWidth * value_)));
}

}  // namespace engine
