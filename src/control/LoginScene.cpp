#include "control/LoginScene.h"

#include "control/SoundManager.h"
#include "control/TableLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "table/SolvableData.h"
#include "themes/DataBackdrop.h"
#include "themes/DataCardback.h"

void LoginScene::OnStart() {
  resizeListener_ = engine::Screen::AddResizeListener([this](engine::Size) { FitCamera(); });
  StartRoutine(Run());
}

void LoginScene::OnDestroy() { engine::Screen::RemoveResizeListener(resizeListener_); }

// The start-up screen shows as much as the portrait table does, whatever shape the window takes.
void LoginScene::FitCamera() {
  if (uiCamera)
    uiCamera->SetOrthographicSize(TableLayout::Portrait().CameraSizeFor(engine::Screen::width(), engine::Screen::height()));
}

engine::Routine LoginScene::Run() {
  FitCamera();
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
