#pragma once

#include <array>
#include <vector>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
class Toggle;
}  // namespace engine
class UIDaily2Item;

// The score board of the seven-day challenge: today's scores and the seven dates' best scores
// as two tabs, the window's progress with crowns at its first, third and seventh date, today's
// best game while the tip is held, and a new game.
class UIDaily2 : public UIDialog {
 public:
  std::array<engine::Toggle*, 2> uiTabToggle{};  // today, seven days
  engine::Object* todayGo = nullptr;
  engine::Object* day7Go = nullptr;
  engine::Object* day30Go = nullptr;  // always hidden
  std::vector<engine::Object*> todayList;
  std::vector<engine::Object*> day7List;
  std::vector<UIDaily2Item*> todayItemList;
  std::vector<UIDaily2Item*> day7ItemList;
  std::vector<engine::Toggle*> uiDay7Toggle;  // one per date, display only
  std::vector<engine::Object*> uiDay7Record;  // the best date's mark
  engine::ProgressBar* uiDay7Bar = nullptr;
  engine::Toggle* uiCrown01 = nullptr;
  engine::Toggle* uiCrown03 = nullptr;
  engine::Toggle* uiCrown07 = nullptr;
  engine::Object* uiTodayTipGo = nullptr;
  engine::Object* uiTipBGGo = nullptr;
  engine::Label* uiTodayTipDate = nullptr;
  engine::Label* uiTodayTipScore = nullptr;
  engine::Label* uiTodayTipTime = nullptr;
  engine::Label* uiTodayTipMoves = nullptr;
  engine::Button* uiConfirmBtn = nullptr;
  engine::Button* uiNewGameBtn = nullptr;
  // The screen this one was opened over; a new game closes it too.
  UIDialog* uiOpener = nullptr;

  void OnShow() override;
  void RefreshTopList();
  void Refresh7DaysBar();
  void RefreshTodayTip();
  void RefreshDay7TopList();
  void OnToggleChange();
  void OnTipBGPress(bool pressed);
  // Closes, then shows the table and starts a new game.
  void OnNewGameBtn();
  void OnConfirmBtn();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void RefreshAll();
};
