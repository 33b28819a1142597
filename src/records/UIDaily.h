#pragma once

#include <array>
#include <vector>

#include "dialogs/UIDialog.h"
#include "engine/core/Date.h"
#include "engine/core/Routine.h"
#include "platform/Callback.h"

namespace engine {
class Animator;
class Button;
class Label;
class ProgressBar;
class Toggle;
}  // namespace engine

class UIDate;
class UIDaily30GetCrown;
class UIDaily30GetMedal;
class UIDailyInfo;

// The daily-challenge calendar: a month of dates (the current month or the one before it),
// which of them are solved, the month's way to its three medals, the selected date's details
// and the buttons that play it. When every playable date of the shown month is solved nothing
// is selected: the details show the month as solved and neither Play nor Replay is offered
// until the player taps a date.
class UIDaily : public UIDialog {
 public:
  static constexpr int kCells = 42;  // 6 weeks of 7 days, Sunday first
  static constexpr float kCellStepX = 80, kCellStepY = 70;
  static constexpr const char* kMedalClip = "AM_DailyMedalTop";

  // --- the date grid ---
  engine::Object* dateObjParent = nullptr;
  std::vector<UIDate*> dateList;  // reading order, made when the dialog is created

  // --- labels ---
  engine::Label* uiTitle = nullptr;
  engine::Label* uiTotalDays = nullptr;
  engine::Label* uiMonthWinTimes = nullptr;
  engine::Label* uiAllWinTimes = nullptr;
  engine::Label* uiDayTitle = nullptr;
  engine::Label* uiDayState = nullptr;

  // --- buttons ---
  engine::Button* uiPageButtonNext = nullptr;
  engine::Button* uiPageButtonPrv = nullptr;
  engine::Button* uiPlayButton = nullptr;
  engine::Button* uiReplayButton = nullptr;
  engine::Button* uiCloseButton = nullptr;
  engine::Button* uiLeaderButton = nullptr;
  engine::Button* uiInfoButton = nullptr;
  engine::Toggle* uiCheckToggle = nullptr;  // the `notify` setting
  engine::Object* uiSpace = nullptr;        // the dialog's own background

  // --- medals ---
  engine::ProgressBar* uiProgress = nullptr;
  std::array<engine::Object*, 3> uiMedalBarIcon{};
  std::array<engine::Object*, 3> uiMedalTopIcon{};
  engine::Animator* aniMedalIcon = nullptr;
  std::array<engine::Object*, 3> uiDayStateIcon{};  // plain, crown, platinum crown

  // --- medal tips ---
  std::array<engine::Object*, 3> uiMedalTipBoxParent{};  // tap areas
  std::array<engine::Object*, 3> uiMedalTipBox{};
  std::array<engine::Label*, 3> uiMedalTipBoxStatus{};
  std::array<engine::Label*, 3> uiMedalTipBoxProgress{};
  std::array<engine::Label*, 3> uiMedalTipBoxText{};  // what the medal asks for

  // --- overlays and help ---
  UIDaily30GetCrown* uiGetCrown = nullptr;
  UIDaily30GetMedal* uiGetMedal = nullptr;
  UIDailyInfo* uiDailyInfo = nullptr;

  UIDate* selectedDate = nullptr;  // none while every playable date of the month is solved

  void ShowMonthData(int year, int month);
  void OnShow() override;
  // Opens the calendar on the date's month and lays the date's crown (the platinum one with
  // `topScore`) after the crown overlay; `callback` runs when the calendar closes.
  void ShowUIDailyWinCrownAni(engine::Date date, bool topScore, platform::Callback<> callback);
  // Opens the calendar and awards the medal of 10, 20 or every solved date (`days`).
  void ShowUIDailyWinMedalAni(int days, platform::Callback<> callback);

  void OnNextBtn();
  void OnPrvBtn();
  void OnPlayBtn();
  void OnCloseBtn();
  void OnLeaderBoardBtn();
  void OnInfoBtn();
  void OnNotifyChange();
  void OnDateClick(UIDate* cell);
  void OnMedal0TipClick();
  void OnMedal1TipClick();
  void OnMedal2TipClick();
  void OnSpaceClick();
  void OnEscapeKeyDown() override;
  void HideMedalTips();

  // The localized "solved" (green) or "unsolved" (red) text.
  static std::string StateText(bool solved);

 protected:
  void OnCreate() override;

 private:
  void Select(UIDate* cell);
  void ShowNothingSelected();
  void ShowMedalTip(int index);
  engine::Routine SetSelectedData(int year, int month, int day);
  engine::Routine DoMedalTip(int index, int complete, int total);
  engine::Routine DoWinCrownAni(engine::Date date, bool topScore);
  engine::Routine DoWinMedalAni(int days);
  // Shows the month of `date` when it is the current or the previous one.
  void ShowMonthOf(engine::Date date);

  engine::RoutineHandle selectedRoutine_, tipRoutine_, awardRoutine_;
};
