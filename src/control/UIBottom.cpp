/*
 * Runs the bottom tool bar: it wires the buttons to the game controller and the dialogs, places
 * them for the player's hand, and slides the menu in and out. OnCreate hooks up clicks and
 * messages once, while OnShow refreshes what depends on settings or on which screens exist.
 * Several copies of the bar can exist, so message handlers act only on the one that is showing,
 * and TakeStateOf carries the menu's state from one copy to another.
 */
#include "control/UIBottom.h"

#include "control/GameControl.h"
#include "control/SoundManager.h"
#include "control/UIControl.h"
#include "dialogs/UIDialog.h"
#include "records/UIDaily.h"
#include "records/UIDailyNotice.h"
#include "dialogs/UIDealNumber.h"
#include "dialogs/UIGameTipBox.h"
#include "engine/core/Date.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "services/AdConfig.h"

namespace {

using platform::MessageDefine;
using platform::Messenger;

// True while the game plays its own moves; the bar's dialogs stay closed during that time.
bool AutoPlaying() { return GameControl::gameControl && GameControl::gameControl->autoPlaying; }

bool Showing(UIBase* screen) { return screen && screen->IsShowing(); }

bool TakesBackKey(UIDialog* screen) { return screen && screen->TakesBackKey(); }

// Writes the position only when it differs, so a repeated layout leaves the button untouched. A
// missing button is skipped.
void Place(engine::Button* button, engine::Vec3 at) {
  if (button && !(button->object().localPosition == at)) button->object().localPosition = at;
}

void ShowButton(engine::Button* button, bool show) {
  if (button) button->object().SetActive(show);
}

}  // namespace

void UIBottom::OnCreate() {
  auto on = [](engine::Button* button, auto action) {
    if (button) button->onClick.Add(action);
  };
  on(uiOptionBtn, [this] { OnOptionBtn(); });
  on(uiRankBtn, [this] { OnRankBtn(); });
  on(uiGameBtn, [this] { OnGameBtn(); });
  on(uiHintBtn, [] {
    if (GameControl* control = GameControl::gameControl) control->ShowHint();
  });
  on(uiUndoBtn, [] {
    if (GameControl* control = GameControl::gameControl) control->UndoMove();
  });
  on(uiAdMoreGamesBtn, [] {
    if (UIControl* ui = UIControl::uiControl) ui->ShowMoreGames();
  });
  on(uiUpDownBtn, [this] { ShowMenu(); });
  // A click on the background toggles the menu just as the arrow button does.
  if (uiBackGroundGo) engine::EventListener::Get(*uiBackGroundGo).onClick = [this](engine::Object&) { ShowMenu(); };
  // The menu's statistics and seven-day buttons open the shown copy's screens (the menu closes
  // itself); one menu may serve both copies.
  if (uiGameTipBox) {
    on(uiGameTipBox->uiStatsBtn, [this] {
      if (IsShowing()) ShowDialog(uiStatistics);
    });
    on(uiGameTipBox->uiDaily7Btn, [this] {
      if (IsShowing() && ui7Day) ui7Day->Show(true, nullptr);
    });
  }

  // Marks the options button when one of these messages arrives, unless the options screen is
  // already open.
  auto markOptions = [this] {
    if (IsShowing() && !Showing(uiOption)) ShowOptionTips(true);
  };
  Listen<>(MessageDefine::ShowFinishRateMessage, markOptions);
  Listen<>(MessageDefine::ShowFinishInviteMessage, markOptions);
  // The calendar plays the award of a daily win; the seven-day screen is opened for its own.
  Listen<engine::Date, bool>(MessageDefine::ShowDailyWinCrownAniMessage, [this](const engine::Date& date, bool top) {
    if (IsShowing() && uiDaily) uiDaily->ShowUIDailyWinCrownAni(date, top, nullptr);
  });
  Listen<int>(MessageDefine::ShowDailyWinMedalAniMessage, [this](int days) {
    if (IsShowing() && uiDaily) uiDaily->ShowUIDailyWinMedalAni(days, nullptr);
  });
  Listen<int>(MessageDefine::Show7DayWinCrownAniMessage, [this](int) {
    if (IsShowing()) ShowDialog(ui7Day);
  });
}

template <class... Args>
void UIBottom::Listen(std::string_view event, platform::Callback<Args...> listener) {
  // The id is kept because the listener captures this bar and has to be removed before the bar
  // goes.
  listeners_.emplace_back(event, Messenger::AddListener<Args...>(event, std::move(listener)));
}

void UIBottom::OnDestroy() {
  for (const auto& [event, id] : listeners_) Messenger::RemoveListener(event, id);
}

// Hides a button whose screen was not supplied, so no button is left that opens nothing.
void UIBottom::HideMissingScreens() {
  ShowButton(uiOptionBtn, uiOption != nullptr);
  ShowButton(uiRankBtn, uiDaily != nullptr);
  ShowButton(uiGameBtn, uiGameTipBox != nullptr);
}

void UIBottom::OnShow() {
  ShowMoreGamesButton();
  HideMissingScreens();
  SetLayout();
}

void UIBottom::OnFrame() {
  // Asks again each frame until the ad configuration reports ready, then stops.
  if (!moreGamesSettled_) ShowMoreGamesButton();
}

void UIBottom::ShowMoreGamesButton() {
  const AdConfig* config = AdConfig::Instance();
  if (uiAdMoreGames) uiAdMoreGames->SetActive(config && config->recommendIsOpen);
  // With no configuration yet this stays false, which keeps OnFrame asking.
  moreGamesSettled_ = config && config->ready;
}

void UIBottom::ShowFlashing(bool show) {
  if (!uiTweenFlashing) return;
  uiTweenFlashing->object().SetActive(show);
  if (show) uiTweenFlashing->PlayForward();
}

void UIBottom::ShowOptionTips(bool show) {
  if (uiOptionTipGo) uiOptionTipGo->SetActive(show);
}

void UIBottom::ShowDailyTips(bool show) {
  if (uiDailyTipGo) uiDailyTipGo->SetActive(show);
}

void UIBottom::ShowDialog(UIDialog* dialog) {
  if (!dialog || AutoPlaying()) return;
  dialog->Show(true, nullptr);
}

// The tweens that move together when the menu folds; some may be null, so callers test each one.
std::array<engine::Tween*, 4> UIBottom::Tweens() const { return {uiTween, uiTweenUpdownBtn, uiTweenMoreGames, uiUpDownAni}; }

// Forward is the collapsed direction: progress 0 is the open menu and 1 the folded one.
// TakeStateOf relies on the same convention.
void UIBottom::CollapseMenu(bool collapse) {
  for (engine::Tween* tween : Tweens())
    if (tween) tween->Play(collapse);
  menuShowing = !collapse;
}

// Passing the current state flips it: an open menu has menuShowing true, so it collapses and the
// flag becomes false.
void UIBottom::ShowMenu() { CollapseMenu(menuShowing); }

void UIBottom::TakeStateOf(const UIBottom& other) {
  menuShowing = other.menuShowing;
  for (engine::Tween* tween : Tweens()) {
    if (!tween) continue;
    // Stops a slide that is still running before jumping to its end, so this copy appears at once
    // in the other's state without animating.
    tween->SetEnabled(false);
    tween->SetProgress(menuShowing ? 0.f : 1.f);
  }
  if (uiOptionTipGo && other.uiOptionTipGo) uiOptionTipGo->SetActive(other.uiOptionTipGo->activeSelf());
}

void UIBottom::SetLayout() {
  // For a right-handed player options takes leftContainer[0] and Undo rightContainer[0]; for a
  // left-handed one the two containers swap and the indices stay the same.
  const bool left = UIControl::IsLeftHanded();
  const auto& near = left ? rightContainer : leftContainer;  // options and daily
  const auto& far = left ? leftContainer : rightContainer;   // Game, Hint, Undo
  Place(uiOptionBtn, near[0]);
  Place(uiRankBtn, near[1]);
  Place(uiGameBtn, far[2]);
  Place(uiHintBtn, far[1]);
  Place(uiUndoBtn, far[0]);
}

void UIBottom::ShowDailyNoticeDailog() {
  if (!uiDailyNotice) return;
  // The daily screen opens only when the notice reports that the player chose to play.
  uiDailyNotice->nyCallback = [this](bool play) {
    if (play) ShowDialog(uiDaily);
  };
  uiDailyNotice->Show(true, nullptr);
}

void UIBottom::OnOptionBtn() {
  // Tested here as well as in ShowDialog, so that a refused click does not clear the tip mark.
  if (AutoPlaying()) return;
  ShowOptionTips(false);
  ShowDialog(uiOption);
}

void UIBottom::OnRankBtn() { ShowDialog(uiDaily); }

void UIBottom::OnGameBtn() {
  if (!uiGameTipBox || AutoPlaying()) return;
  ShowFlashing(false);
  // The same button closes an open menu, and the slide-in sound plays only on opening.
  if (uiGameTipBox->IsShowing()) {
    uiGameTipBox->Show(false);
    return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("main_menu_slide_in-wav");
  uiGameTipBox->Show(true);
}

// Offers the back key to the screens from the top down and returns true once one has used it.
// False tells the caller that nothing here was open to take it.
bool UIBottom::OnEscapeKeyDown() {
  // The game menu's number entry lies above the menu.
  if (uiGameTipBox && TakesBackKey(uiGameTipBox->uiDealNumberBox)) {
    uiGameTipBox->uiDealNumberBox->OnEscapeKeyDown();
    return true;
  }
  // The menu closes for a while after one of its buttons opened a screen; that screen takes the key.
  if (Showing(uiGameTipBox) && !uiGameTipBox->IsClosing()) {
    // A menu that is already closing is passed over, so the key reaches the screen it has just
    // opened.
    uiGameTipBox->Show(false);
    return true;
  }
  // The first screen in this order that accepts the key gets it, so one press closes at most one
  // screen.
  for (UIDialog* screen : {uiOption, static_cast<UIDialog*>(uiDaily), ui7Day, uiStatistics}) {
    if (TakesBackKey(screen)) {
      screen->OnEscapeKeyDown();
      return true;
    }
  }
  return false;
}
