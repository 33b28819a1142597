#pragma once

#include <array>

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// The overlay that celebrates a month's medal (10, 20 or every date solved) over the calendar.
class UIDaily30GetMedal : public engine::Component {
 public:
  static constexpr const char* kClip = "AM_Daily30GetMedal";
  engine::Animator* ani = nullptr;
  std::array<engine::Object*, 3> uiMedals{};

  // On: shown with only the medal at `index`, its clip played from the start. Off: hidden.
  void Show(bool show, int index);
};
