/*
 * Waits one frame, then for the solvable deals to load, before showing the table and starting the
 * game of `date`; with no GameControl by then, the routine ends without effect.
 */
#include "control/DailyLaunch.h"

#include "control/GameControl.h"
#include "records/TotalStats.h"
#include "table/SolvableData.h"

void DailyLaunch::OnStart() { StartRoutine(Run()); }

engine::Routine DailyLaunch::Run() {
  co_await engine::NextFrame{};
  while (!SolvableData::Instance()->loaded()) co_await engine::NextFrame{};
  if (GameControl* control = GameControl::gameControl) {
    // As the daily calendar's Play does.
    control->ShowTable(true);
    control->StartDailyGame(date);
    if (control->showSmartInterstitial)
      control->showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
  }
}
