#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Label;
}

// One row of the score board: its number, a date, a score, and the mark of the best one.
class UIDaily2Item : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI_Daily2Item";

  engine::Label* uiIndex = nullptr;
  engine::Label* uiDate = nullptr;
  engine::Label* uiScore = nullptr;
  engine::Object* uiBestGo = nullptr;

  static UIDaily2Item* Create(engine::Object* parent);
  // Date and score "--", no best mark.
  void SetEmpty();
  void SetNum(int num);
  void SetData(const std::string& date, int score, bool best);
};
