#include "control/UITop.h"

#include <string>

#include "engine/ui/Label.h"
#include "records/Stats.h"

void UITop::OnPhysicsStep() {
  Stats* stats = Stats::Instance();
  if (!stats) return;
  if (uiScore) uiScore->SetText(std::to_string(stats->score));
  if (uiTime) uiTime->SetText(stats->time());
  if (uiMoves) uiMoves->SetText(std::to_string(stats->moves));
}
