#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}

// The start-up scene's script: fits the camera (again at every resize), prepares the managers
// that take time to load, waits and then loads the game scene.
class LoginScene : public engine::Component {
 public:
  static constexpr int kGameScene = 1;
  static constexpr double kWaitSeconds = 1.5;

  engine::Camera* uiCamera = nullptr;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine Run();
  void FitCamera();

  int resizeListener_ = -1;
};
