#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Label;
}

// One row of the seven-day history: number, date, best score, and the mark of the best date.
class UIDaily3HistoryItem : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI_Daily3HistoryItem";

  engine::Label* uiNo = nullptr;
  engine::Label* uiDate = nullptr;
  engine::Label* uiScore = nullptr;
  engine::Object* uiIconGo = nullptr;  // the best date's mark
  engine::Object* uiBGGo = nullptr;    // the row's stripe

  static UIDaily3HistoryItem* Create(engine::Object* parent, int no, const std::string& date, const std::string& score,
                                     bool showIcon, bool showBG);
  void SetData(const std::string& date, const std::string& score);
  void ShowIcon(bool show);
};
