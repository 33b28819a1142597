#include "control/UITop.h"

#include <string>

#include "control/GameSetting.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "records/Stats.h"

void UITop::OnPhysicsStep() {
  const bool relaxed = GameSetting::Instance()->relax == 1;
  if (uiStatsGo) uiStatsGo->SetActive(!relaxed);
  if (uiRelaxGo) uiRelaxGo->SetActive(relaxed);
  Stats* stats = Stats::Instance();
  if (!stats || relaxed) return;
  if (uiScore) uiScore->SetText(std::to_string(stats->score));
  if (uiTime) uiTime->SetText(stats->time());
  if (uiMoves) uiMoves->SetText(std::to_string(stats->moves));
}
