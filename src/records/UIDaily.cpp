/*
 * Runs the monthly challenge calendar: a fixed grid of date cells refilled for whichever month is
 * shown, a detail area for the selected day, medal tips and two award animations. Paging, showing
 * and the end of each award lead into ShowMonthData, which reads scores from DataDaily, redraws
 * the cells and selects a day. The shown year and month live in DataDaily, so the other methods
 * read them there. Texts for a selection or a tip are filled in by routines, and a new routine
 * first stops the one before it in the same slot.
 */
#include "records/UIDaily.h"

#include <algorithm>
#include <string>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/core/Animator.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "records/DataDaily.h"
#include "records/NtpClient.h"
#include "records/TotalStats.h"
#include "records/UIDailyInfo.h"
#include "records/UIDaily30GetCrown.h"
#include "records/UIDaily30GetMedal.h"
#include "records/UIDate.h"
#include "services/NotificationManager.h"

namespace {

constexpr float kAwardOverlaySeconds = 3, kAwardLandSeconds = 1;
// The third medal has no entry, because its target is the length of the month; the index is tested
// before reading here.
constexpr int kMedalDays[2] = {10, 20};

void SetShown(engine::Object* object, bool show) {
  if (object) object->SetActive(show);
}

void SetShown(engine::Button* button, bool show) {
  if (button) button->object().SetActive(show);
}

// An index outside the array, such as -1, hides them all.
template <std::size_t N>
void ShowOnly(const std::array<engine::Object*, N>& objects, int index) {
  for (int i = 0; i < static_cast<int>(N); ++i) SetShown(objects[i], i == index);
}

std::string MonthText(int month) { return engine::Localization::Main().Get(engine::MonthName(month)); }

// The medal's task, with its count put into the localized sentence.
std::string MedalTaskText(int index) {
  const engine::Localization& texts = engine::Localization::Main();
  if (index >= 2) return texts.Get("Solve every challenge this month");
  std::string text = texts.Get("Solve {0} challenges this month");
  // A translation without the placeholder is shown as it stands.
  if (const auto hole = text.find("{0}"); hole != std::string::npos)
    text.replace(hole, 3, std::to_string(kMedalDays[index]));
  return text;
}

}  // namespace

std::string UIDaily::StateText(bool solved) {
  const engine::Localization& texts = engine::Localization::Main();
  return solved ? "[17b146]" + texts.Get("solved") + "[-]" : "[ff001e]" + texts.Get("unsolved") + "[-]";
}

void UIDaily::OnCreate() {
  if (uiCheckToggle) {
    // Set before the listener is added, so loading the stored setting does not count as a change
    // by the player.
    uiCheckToggle->SetValue(GameSetting::Instance()->notify == 1);
    uiCheckToggle->onChange.Add([this](bool) { OnNotifyChange(); });
  }
  if (uiPageButtonNext) uiPageButtonNext->onClick.Add([this] { OnNextBtn(); });
  if (uiPageButtonPrv) uiPageButtonPrv->onClick.Add([this] { OnPrvBtn(); });
  if (uiPlayButton) uiPlayButton->onClick.Add([this] { OnPlayBtn(); });
  if (uiReplayButton) uiReplayButton->onClick.Add([this] { OnPlayBtn(); });
  if (uiCloseButton) uiCloseButton->onClick.Add([this] { OnCloseBtn(); });
  if (uiLeaderButton) uiLeaderButton->onClick.Add([this] { OnLeaderBoardBtn(); });
  if (uiInfoButton) uiInfoButton->onClick.Add([this] { OnInfoBtn(); });

  if (dateObjParent) {
    // Six rows are needed: a 31-day month whose first day falls in the last column takes 6 + 31 =
    // 37 cells. Cells are added row by row, and ShowMonthData relies on this to turn a list index
    // into a day.
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 7; ++c) {
        UIDate* cell = UIDate::Create(dateObjParent, {kCellStepX * c, -kCellStepY * r, 0});
        if (!cell) continue;
        engine::EventListener::Get(cell->object()).onClick = [this, cell](engine::Object&) { OnDateClick(cell); };
        dateList.push_back(cell);
      }
    }
  }

  // The handlers copy the member pointer, because this local array is gone when OnCreate returns.
  void (UIDaily::*tips[3])() = {&UIDaily::OnMedal0TipClick, &UIDaily::OnMedal1TipClick, &UIDaily::OnMedal2TipClick};
  for (int i = 0; i < 3; ++i)
    if (uiMedalTipBoxParent[i])
      engine::EventListener::Get(*uiMedalTipBoxParent[i]).onClick = [this, tip = tips[i]](engine::Object&) { (this->*tip)(); };
  // A tap on the background, or on an open tip itself, puts the tip away.
  if (uiSpace) engine::EventListener::Get(*uiSpace).onClick = [this](engine::Object&) { OnSpaceClick(); };
  for (engine::Object* tip : uiMedalTipBox)
    if (tip) engine::EventListener::Get(*tip).onClick = [this](engine::Object&) { OnSpaceClick(); };
}

void UIDaily::OnShow() {
  NtpClient::Instance()->Refresh();
  if (uiGetCrown) uiGetCrown->Show(false);
  if (uiGetMedal) uiGetMedal->Show(false, 0);
  const DataDaily& data = *DataDaily::Instance();
  // Zero means that no month has been shown yet, so the current one opens; otherwise the last
  // shown month returns.
  if (data.showingYear == 0 || data.showingMonth == 0) {
    OnNextBtn();
  } else {
    ShowMonthData(data.showingYear, data.showingMonth);
  }
}

// Paging covers two months: this goes to the current one, not one step ahead, and OnPrvBtn to the
// one before it. Each hides its own arrow and shows the other.
void UIDaily::OnNextBtn() {
  SetShown(uiPageButtonNext, false);
  SetShown(uiPageButtonPrv, true);
  const engine::Date today = NtpClient::Instance()->today();
  ShowMonthData(today.year, today.month);
}

void UIDaily::OnPrvBtn() {
  SetShown(uiPageButtonNext, true);
  SetShown(uiPageButtonPrv, false);
  const engine::Date before = NtpClient::Instance()->today().PreviousMonth();
  ShowMonthData(before.year, before.month);
}

void UIDaily::ShowMonthData(int year, int month) {
  HideMedalTips();
  DataDaily& data = *DataDaily::Instance();
  data.showingYear = year;
  data.showingMonth = month;

  if (uiTitle) uiTitle->SetText(MonthText(month));
  const int n = engine::Date::DaysInMonth(year, month);
  if (uiTotalDays) uiTotalDays->SetText(std::to_string(n));
  // Weekday of the 1st, which is also the number of blank cells before it. With b = 3 and 30 days,
  // cells 3 to 32 belong to the month.
  const int b = engine::Date{year, month, 1}.Weekday();

  const int k = data.GetCompleteCount(year, month);
  // The bar icons add up, while the top icon shows just the highest medal: 20 solved days of 30
  // light the first two bar icons and top icon 1. For the top icon the full month is tested first,
  // since it also passes the lower limits.
  SetShown(uiMedalBarIcon[0], k > 9);
  SetShown(uiMedalBarIcon[1], k > 19);
  SetShown(uiMedalBarIcon[2], k >= n);
  ShowOnly(uiMedalTopIcon, k == n ? 2 : k >= 20 ? 1 : k >= 10 ? 0 : -1);
  if (uiProgress) uiProgress->SetValue(n > 0 ? static_cast<float>(k) / n : 0.f);
  if (uiMonthWinTimes) uiMonthWinTimes->SetText(std::to_string(k));
  if (uiAllWinTimes) uiAllWinTimes->SetText(std::to_string(data.allTimeCrown()));

  const engine::Date today = NtpClient::Instance()->today();
  const bool currentMonth = today.year == year && today.month == month;
  // Index of the last playable cell: with b = 3 and today the 15th it is 17.
  const int last = b + (currentMonth ? today.day : n) - 1;

  // The cells are reused for every month: a selection never outlives the month it was made in.
  selectedDate = nullptr;
  UIDate* latestUnsolved = nullptr;
  UIDate* top = nullptr;
  int topScore = 0;
  for (int i = 0; i < static_cast<int>(dateList.size()); ++i) {
    UIDate* cell = dateList[i];
    const bool inMonth = i >= b && i < b + n;
    cell->Show(inMonth);
    if (!inMonth) continue;
    const int d = i - b + 1;
    cell->Set(year, month, d, false, false, false, !currentMonth || i <= last);
    // Days after today stay visible but cannot be clicked, and leaving here keeps them out of the
    // search for an unsolved day.
    if (currentMonth && i > last) {
      cell->SetClickable(false);
      continue;
    }
    cell->SetClickable(true);
    const int s = data.GetScore(year, month, d);
    if (s < 1) {
      // Overwritten by each later unsolved day, so the loop ends with the latest one.
      latestUnsolved = cell;
    } else {
      cell->ShowCrown(true, false);
      // Strictly greater, so among equal scores the earliest day gets the platinum crown.
      if (s > topScore) {
        topScore = s;
        top = cell;
      }
    }
  }
  if (top) top->ShowPlatinumCrown(true, false);
  if (currentMonth && last < static_cast<int>(dateList.size()) && !data.Solved(year, month, today.day))
    dateList[last]->ShowNewTip(true);

  // Comes after the crowns are drawn, because Select reads the cell's crown to choose the day
  // icon.
  if (latestUnsolved) {
    Select(latestUnsolved);
  } else {
    ShowNothingSelected();
  }
}

void UIDaily::Select(UIDate* cell) {
  if (selectedDate) selectedDate->SetSelected(false);
  selectedDate = cell;
  cell->SetSelected(true);
  ShowOnly(uiDayStateIcon, cell->IsShowPlatinumCrown() ? 2 : cell->IsShowCrown() ? 1 : 0);
  // Stops a routine still waiting for its frame, or the state text and buttons of the former day
  // could replace this one's.
  selectedRoutine_.Stop();
  selectedRoutine_ = StartRoutine(SetSelectedData(cell->year, cell->month, cell->day));
}

// Reached when every playable day of the month is solved, hence the solved text and a title
// without a day number. The routine is stopped first because it would show a button again one
// frame later.
void UIDaily::ShowNothingSelected() {
  selectedRoutine_.Stop();
  const DataDaily& data = *DataDaily::Instance();
  if (uiDayTitle) uiDayTitle->SetText(MonthText(data.showingMonth));
  if (uiDayState) uiDayState->SetText(StateText(true));
  ShowOnly(uiDayStateIcon, 1);
  SetShown(uiPlayButton, false);
  SetShown(uiReplayButton, false);
}

// The title changes at once, the state and buttons one frame later. The date comes by value, so it
// stays valid across the wait even if the cell is refilled.
engine::Routine UIDaily::SetSelectedData(int year, int month, int day) {
  const int s = DataDaily::Instance()->GetScore(year, month, day);
  if (uiDayTitle) uiDayTitle->SetText(MonthText(month) + " " + std::to_string(day));
  co_await engine::NextFrame{};
  if (uiDayState) uiDayState->SetText(StateText(s > 0));
  SetShown(uiPlayButton, s <= 0);
  SetShown(uiReplayButton, s > 0);
}

void UIDaily::OnDateClick(UIDate* cell) {
  HideMedalTips();
  if (!cell || !cell->clickable) return;
  Select(cell);
}

void UIDaily::OnPlayBtn() {
  if (!selectedDate) return;
  // Copied out of the cell, because cells are refilled with other dates and the callback must keep
  // the day that was chosen.
  const engine::Date date = selectedDate->date();
  closeCallback = [date] {
    GameControl* control = GameControl::gameControl;
    if (!control) return;
    control->ShowTable(true);
    control->StartDailyGame(date);
  };
  OnClose();
  if (GameControl* control = GameControl::gameControl; control && control->showSmartInterstitial)
    control->showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
}

void UIDaily::OnCloseBtn() { OnClose(); }

void UIDaily::OnLeaderBoardBtn() {
  if (GameControl* control = GameControl::gameControl) control->ShowLeaderBoard();
}

void UIDaily::OnInfoBtn() {
  HideMedalTips();
  if (uiDailyInfo) uiDailyInfo->Show(true, nullptr);
}

void UIDaily::OnNotifyChange() {
  HideMedalTips();
  if (!uiCheckToggle) return;
  GameSetting& setting = *GameSetting::Instance();
  const int value = uiCheckToggle->value() ? 1 : 0;
  // An unchanged value ends here, with no save and no call to the notification manager.
  if (value == setting.notify) return;
  setting.notify = value;
  setting.Save();
  NotificationManager::Instance()->OnNotifySettingChanged();
}

void UIDaily::OnMedal0TipClick() { ShowMedalTip(0); }
void UIDaily::OnMedal1TipClick() { ShowMedalTip(1); }
void UIDaily::OnMedal2TipClick() { ShowMedalTip(2); }

// The tips speak of the shown month, which is also the selected date's whenever one is selected.
void UIDaily::ShowMedalTip(int index) {
  DataDaily& data = *DataDaily::Instance();
  const int year = data.showingYear, month = data.showingMonth;
  const int complete = data.GetCompleteCount(year, month);
  const int total = index < 2 ? kMedalDays[index] : engine::Date::DaysInMonth(year, month);
  tipRoutine_.Stop();
  tipRoutine_ = StartRoutine(DoMedalTip(index, complete, total));
}

engine::Routine UIDaily::DoMedalTip(int index, int complete, int total) {
  // Closes the other tips first, so one is open at a time.
  HideMedalTips();
  SetShown(uiMedalTipBox[index], true);
  co_await engine::NextFrame{};
  if (uiMedalTipBoxText[index]) uiMedalTipBoxText[index]->SetText(MedalTaskText(index));
  if (uiMedalTipBoxStatus[index]) uiMedalTipBoxStatus[index]->SetText(StateText(complete >= total));
  // Capped at the target, so 23 solved days read "10 / 10" on the first medal.
  if (uiMedalTipBoxProgress[index])
    uiMedalTipBoxProgress[index]->SetText(std::to_string(std::min(complete, total)) + " / " + std::to_string(total));
}

void UIDaily::HideMedalTips() {
  for (engine::Object* tip : uiMedalTipBox) SetShown(tip, false);
}

void UIDaily::OnSpaceClick() { HideMedalTips(); }

void UIDaily::OnEscapeKeyDown() {
  // The info panel gets the back key first; the calendar closes on a press the panel does not
  // take.
  if (uiDailyInfo && uiDailyInfo->TakesBackKey()) {
    uiDailyInfo->OnEscapeKeyDown();
    return;
  }
  OnClose();
}

void UIDaily::ShowMonthOf(engine::Date date) {
  const DataDaily& data = *DataDaily::Instance();
  if (data.showingYear == date.year && data.showingMonth == date.month) return;
  const engine::Date today = NtpClient::Instance()->today();
  const engine::Date before = today.PreviousMonth();
  // Goes through the arrow handlers so that the arrows match the month; a date in neither month
  // leaves the view unchanged.
  if (date.year == today.year && date.month == today.month) {
    OnNextBtn();
  } else if (date.year == before.year && date.month == before.month) {
    OnPrvBtn();
  }
}

void UIDaily::ShowUIDailyWinCrownAni(engine::Date date, bool topScore, platform::Callback<> callback) {
  Show(true, std::move(callback));
  // Follows Show, so that the winning date's month replaces the one OnShow restores.
  ShowMonthOf(date);
  awardRoutine_.Stop();
  awardRoutine_ = StartRoutine(DoWinCrownAni(date, topScore));
}

engine::Routine UIDaily::DoWinCrownAni(engine::Date date, bool topScore) {
  UIDate* cell = nullptr;
  for (UIDate* each : dateList)
    if (each->Equal(date)) cell = each;
  if (cell) cell->HideCrowns();
  if (uiGetCrown) uiGetCrown->Show(true);
  co_await engine::Seconds{kAwardOverlaySeconds};

  if (uiGetCrown) uiGetCrown->Show(false);
  const DataDaily& data = *DataDaily::Instance();
  // The player may have paged during the wait, and the same cell would then stand for another
  // date, so the crown lands only if the month still matches.
  if (cell && data.showingYear == date.year && data.showingMonth == date.month) {
    if (topScore) {
      cell->ShowPlatinumCrown(true, true);
    } else {
      cell->ShowCrown(true, true);
    }
  }
  co_await engine::Seconds{kAwardLandSeconds};
  // Redraws from DataDaily, so the final picture matches the stored scores whatever was shown
  // meanwhile.
  ShowMonthData(data.showingYear, data.showingMonth);
}

void UIDaily::ShowUIDailyWinMedalAni(int days, platform::Callback<> callback) {
  Show(true, std::move(callback));
  // Shares its slot with the crown animation, so starting either one stops the other.
  awardRoutine_.Stop();
  awardRoutine_ = StartRoutine(DoWinMedalAni(days));
}

engine::Routine UIDaily::DoWinMedalAni(int days) {
  // Clears the medal that ShowMonthData may already have drawn, so that it appears after the
  // overlay has closed.
  ShowOnly(uiMedalTopIcon, -1);
  // 10 and 20 solved days give medals 0 and 1; another count, such as 30, gives the full-month
  // medal 2.
  const int index = days == 20 ? 1 : days == 10 ? 0 : 2;
  if (uiGetMedal) uiGetMedal->Show(true, index);
  co_await engine::Seconds{kAwardOverlaySeconds};

  if (uiGetMedal) uiGetMedal->Show(false, index);
  ShowOnly(uiMedalTopIcon, index);
  if (aniMedalIcon) aniMedalIcon->Play(kMedalClip);
  co_await engine::Seconds{kAwardLandSeconds};
  const DataDaily& data = *DataDaily::Instance();
  ShowMonthData(data.showingYear, data.showingMonth);
}
