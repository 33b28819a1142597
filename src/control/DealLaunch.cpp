#include "control/DealLaunch.h"

#include "control/GameControl.h"
#include "table/SolvableData.h"

void DealLaunch::OnStart() { StartRoutine(Run()); }

engine::Routine DealLaunch::Run() {
  co_await engine::NextFrame{};
  while (!SolvableData::Instance()->loaded()) co_await engine::NextFrame{};
  // A saved game restored at the start is laid out first; the number's deal then replaces it.
  while (GameControl::gameControl && GameControl::gameControl->LayingOutTable()) co_await engine::NextFrame{};
  if (GameControl* control = GameControl::gameControl) {
    control->ShowTable(true);
    control->StartNumberedGame(number);
  }
}
