#pragma once

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// The overlay that celebrates a date's crown over the calendar.
class UIDaily30GetCrown : public engine::Component {
 public:
  static constexpr const char* kClip = "AM_Daily30GetCrown";
  engine::Animator* ani = nullptr;

  // On: shown, its clip played from the start. Off: hidden.
  void Show(bool show);
};
