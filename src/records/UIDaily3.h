#pragma once

#include <vector>

#include "dialogs/UIDialog.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}
class UIDaily2;
class UIDaily3HistoryItem;
class UIDaily3Item;

// The seven-day challenge: a mark for each of the seven dates of the window (won or not yet) and
// the history of their best scores with the best date marked, as two tabs or side by side.
class UIDaily3 : public UIDialog {
 public:
  bool showTabBtn = true;  // the two contents are tabs; otherwise both show at once
  engine::Button* uiTab1SelectBtn = nullptr;
  engine::Button* uiTab2SelectBtn = nullptr;
  engine::Object* uiTab1SelectedBtn = nullptr;  // the highlighted tab, taps ignored
  engine::Object* uiTab2SelectedBtn = nullptr;
  engine::Object* uiTab1ContentGo = nullptr;
  engine::Object* uiTab2ContentGo = nullptr;
  engine::Button* uiConfirmBtn = nullptr;
  engine::Object* uiGetCrownGo = nullptr;  // the glow behind a mark while it is being won
  std::vector<engine::Object*> uiDailyItemGoList;
  std::vector<engine::Object*> uiDailyHistoryItemGoList;
  std::vector<UIDaily3Item*> dailyItemList;
  std::vector<UIDaily3HistoryItem*> dailyHistoryItemList;
  // The display copy this is (Orientation::portrait or landscape): only the live one answers
  // the win's event.
  int orientation = 0;
  // The score board, opened over this screen by its own button.
  UIDaily2* uiDaily2 = nullptr;
  engine::Button* uiScoreBoardBtn = nullptr;

  static constexpr double kCrownWait = 0.5, kCrownShow = 1.0;

  void OnShow() override;
  // Opens the screen on its first tab and plays the completion of the date just won (0–6).
  void ShowUIDailyWinCrownAni(int dailyStatus);
  void OnTab1SelectBtn();
  void OnTab2SelectBtn();
  void OnConfirmBtn();
  // The score board first, when it is open over this screen.
  void OnEscapeKeyDown() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SelectTab(bool first);
  engine::Routine DoWinCrownAni(int dailyStatus);

  // The date whose completion is still to play: it stays not done, however the screen opened.
  int pendingDay_ = -1;
  int winListener_ = 0;
};
