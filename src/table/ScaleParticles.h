#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class UIRoot;
}

// Keeps a particle effect's sizes in step with the UI root's scale; sizes are authored at 1/640.
class ScaleParticles : public engine::Component {
 public:
  static constexpr float scaleRoot = 0.0015625f;
  std::vector<float> initialSizes;
  engine::UIRoot* uiRoot = nullptr;

  void UpdateScale();

 protected:
  void OnCreate() override;
};
