#include "control/DailyLaunch.h"

#include "control/GameControl.h"
#include "table/SolvableData.h"

void DailyLaunch::OnStart() { StartRoutine(Run()); }

engine::Routine DailyLaunch::Run() {
  co_await engine::NextFrame{};
  while (!SolvableData::Instance()->loaded()) co_await engine::NextFrame{};
  if (GameControl* control = GameControl::gameControl) {
    control->ShowTable(true);
    control->StartDailyGame(date);
  }
}
