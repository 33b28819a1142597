#include "control/DealLaunch.h"

#include "control/GameControl.h"
#include "table/SolvableData.h"

void DealLaunch::OnStart() { StartRoutine(Run()); }

engine::Routine DealLaunch::Run() {
  co_await engine::NextFrame{};
  while (!SolvableData::Instance()->loaded()) co_await engine::NextFrame{};
  if (GameControl* control = GameControl::gameControl) {
    control->ShowTable(true);
    control->StartNumberedGame(number);
  }
}
