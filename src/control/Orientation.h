#pragma once

#include <string>

#include "engine/core/Screen.h"

// The table's two layout kinds, and `auto` for the setting that follows the device.
class Orientation {
 public:
  static constexpr int portrait = 0;
  static constexpr int landscape = 1;
  static constexpr int auto_ = 2;  // only as a setting: follow the device

  static std::string ToString(int orientation);

  // The layout kind of the screen's orientation now.
  static int CurrentOrientation();
  // 1 for LandscapeLeft and LandscapeRight, 0 for every other value.
  static int ScreentOrientationToMyOrientation(engine::ScreenOrientation so);
  static bool IsSameLayout(engine::ScreenOrientation a, engine::ScreenOrientation b);
  // The four turned positions map to the screen value of the same number; Unknown, FaceUp and
  // FaceDown to 0.
  static engine::ScreenOrientation DeviceOrientationToScreenOrientation(engine::DeviceOrientation o);
};
