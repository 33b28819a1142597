#include "control/LoginScene.h"

#include "control/SoundManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "table/SolvableData.h"

float LoginScene::CameraSizeFor(int width, int height) {
  if (height <= 0) return 1;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  return kDesignAspect > aspect ? kDesignAspect / aspect : 1;
}

void LoginScene::OnStart() { StartRoutine(Run()); }

engine::Routine LoginScene::Run() {
  const float size = CameraSizeFor(engine::Screen::width(), engine::Screen::height());
  if (uiCamera && size != 1) uiCamera->SetOrthographicSize(size);
  SolvableData::Instance();  // the deal tables start loading now
  co_await engine::NextFrame{};
  SoundManager::Instance();
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  co_await engine::Seconds{kWaitSeconds};
  engine::SceneManager::Load(kGameScene);
}
