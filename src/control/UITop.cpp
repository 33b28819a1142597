/*
 * Rewrites the top bar from the game's shared state on each physics step and keeps nothing between
 * steps. The winnable mark is set before the relax-mode return, so it stays current in both modes,
 * while the numbers are written only outside relax mode.
 */
#include "control/UITop.h"

#include <string>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "records/Stats.h"

namespace {

struct Mark {
  const char* text;
  engine::Color color;
};

Mark MarkFor(WinnableSignal::State state) {
  using State = WinnableSignal::State;
  switch (state) {
    case State::winnable: return {"\u2713", engine::Color::FromRgb(0x7ee081)};
    case State::lost: return {"\u2717", engine::Color::FromRgb(0xff7a6e)};
    case State::thinking: return {"\u2026", engine::Color{1, 1, 1, 0.72f}};
    case State::undecided: return {"?", engine::Color{1, 1, 1, 0.72f}};
    // Leaves the switch for the empty text below, which is also what a missing game control gives.
    case State::off: break;
  }
  return {"", engine::Color{1, 1, 1, 1}};
}

}  // namespace

void UITop::OnPhysicsStep() {
  if (uiWinnable) {
    const Mark mark = MarkFor(GameControl::gameControl ? GameControl::gameControl->WinnableState()
                                                       : WinnableSignal::State::off);
    uiWinnable->SetText(mark.text);
    uiWinnable->SetColor(mark.color);
  }
  const bool relaxed = GameSetting::Instance()->relax == 1;
  // Both groups are switched before the return, so a change of mode shows in the same step.
  if (uiStatsGo) uiStatsGo->SetActive(!relaxed);
  if (uiRelaxGo) uiRelaxGo->SetActive(relaxed);
  Stats* stats = Stats::Instance();
  if (!stats || relaxed) return;
  if (uiScore) uiScore->SetText(std::to_string(stats->score));
  if (uiTime) uiTime->SetText(stats->time());
  if (uiMoves) uiMoves->SetText(std::to_string(stats->moves));
}
