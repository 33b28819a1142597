#pragma once

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// The crown badge of a win that earned a celebration: shown, it plays its animation from the
// start; hidden, it is simply off.
class UIGetCrown : public engine::Component {
 public:
  engine::Animator* ani = nullptr;

  static constexpr const char* kClip = "AM_GetCrown";

  void Show(bool show);
};
