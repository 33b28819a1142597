#include "control/LoginScene.h"

#include "control/SoundManager.h"
#include "control/TableLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "table/SolvableData.h"
#include "themes/DataBackdrop.h"
#include "themes/DataCardback.h"

void LoginScene::OnStart() { StartRoutine(Run()); }

engine::Routine LoginScene::Run() {
  // The start-up screen shows as much as the portrait table does.
  const float size = TableLayout::Portrait().CameraSizeFor(engine::Screen::width(), engine::Screen::height());
  if (uiCamera && size != 1) uiCamera->SetOrthographicSize(size);
  SolvableData::Instance();  // the deal tables start loading now
  co_await engine::NextFrame{};
  SoundManager::Instance();
  co_await engine::NextFrame{};
  DataBackdrop::Instance();
  co_await engine::NextFrame{};
  DataCardback::Instance();
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  co_await engine::Seconds{kWaitSeconds};
  engine::SceneManager::Load(kGameScene);
}
