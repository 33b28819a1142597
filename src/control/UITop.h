#pragma once

#include "engine/core/Object.h"

namespace engine {
class Label;
class Object;
}

// The top bar: the current game's score, time and moves, and the mark that says whether the
// game can still be won, rewritten every physics step; in relax mode the mode's name and the
// mark. A label
// given the text it already shows draws nothing, so a running clock redraws the bar once a
// second and an idle table not at all.
class UITop : public engine::Component {
 public:
  engine::Label* uiScore = nullptr;
  engine::Label* uiTime = nullptr;
  engine::Label* uiMoves = nullptr;
  engine::Label* uiWinnable = nullptr;
  engine::Object* uiStatsGo = nullptr;  // the three labels with their captions
  engine::Object* uiRelaxGo = nullptr;  // shown instead of them in relax mode

 protected:
  void OnPhysicsStep() override;
};
