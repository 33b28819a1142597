/*
 * Switches the table between its portrait and landscape copies and refits camera and piles when
 * the screen changes shape. The start and a device turn that needs the other layout both end in
 * SwitchDisplay, which sets currentOrientation before the camera and the piles are fitted to it.
 * Registered copies are then handed over in the order they were added. A resize takes the shorter
 * way through FitTable, which keeps the orientation and puts the piles off while the game plays
 * itself.
 */
#include "control/UIControl.h"

#include "control/DeviceEvent.h"
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/UIBottom.h"
#include "control/UIGameWin.h"
#include "engine/core/Log.h"
#include "services/UIAdMoreGames.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIRoot.h"

namespace {

using Handover = UIControl::DisplayCopies::Handover;

void Show(const UIControl::DisplayCopies& entry, engine::Object& copy, bool show) {
  if (entry.show) entry.show(copy, show);
  else copy.SetActive(show);
}

}  // namespace

void UIControl::OnCreate() {
  uiControl = this;
  FitCamera();
  // The listener captures this object, so OnDestroy has to remove it by the id kept here.
  resizeListener_ = engine::Screen::AddResizeListener([this](engine::Size) { FitTable(); });
}

void UIControl::OnDestroy() {
  engine::Screen::RemoveResizeListener(resizeListener_);
  // Cleared only while it still names this object, so an instance created before this one is
  // destroyed keeps its place.
  if (uiControl == this) uiControl = nullptr;
}

void UIControl::AddDisplayCopies(DisplayCopies copies) { displayCopies_.push_back(std::move(copies)); }

UIBottom* UIControl::bottom() const {
  // The bound check makes an empty list give null, and a list with one bar serves portrait only.
  return currentOrientation < static_cast<int>(uiBottom.size()) ? uiBottom[currentOrientation] : nullptr;
}

bool UIControl::OnEscapeKeyDown() {
  if (uiGameWin && uiGameWin->IsShowing()) {
    uiGameWin->OnConfrimBtn();
    return true;
  }
  // Only the win screen lies above the more-games dialog.
  for (UIAdMoreGames* dialog : uiAdMoreGames) {
    // Both displays' dialogs are asked, not just the live one; each says through TakesBackKey
    // whether the key is its own.
    if (dialog && dialog->TakesBackKey()) {
      dialog->OnEscapeKeyDown();
      return true;
    }
  }
  UIBottom* bar = bottom();
  return bar && bar->OnEscapeKeyDown();
}

void UIControl::ShowMoreGames() {
  if (UIAdMoreGames* dialog = uiAdMoreGames[currentOrientation]) dialog->Show(true, nullptr);
}

bool UIControl::IsLeftHanded() { return GameSetting::Instance()->leftHanded == 1; }

float UIControl::TableBottom() const {
  // Without a root the origin is taken as the centre: a reference height of 1000 and a bar of 100
  // would give -500 + 100 = -400.
  const float bottom = uiRoot ? uiRoot->visibleRect().y : -layout().referenceHeight / 2.f;
  return bottom + layout().bottomBarHeight;
}

// --- orientation and layout ---

void UIControl::Init() {
  // A stored portrait or landscape choice holds from the start; `auto` starts the way the
  // device is held.
  int kind = GameSetting::Instance()->orientation();
  if (kind != Orientation::portrait && kind != Orientation::landscape)
    kind = Orientation::ScreentOrientationToMyOrientation(
        Orientation::DeviceOrientationToScreenOrientation(engine::Screen::deviceOrientation()));
  ChangeOrientation(kind);
  if (deviceEvent)
    deviceEvent->Init([this](engine::DeviceOrientation o) { OnOrientationChange(o); }, false);
  // SwitchDisplay does not itself call the bars' setLayout; this routine does, one frame later.
  StartRoutine(DoChangeHandedLayout());
}

engine::Routine UIControl::DoChangeHandedLayout() {
  co_await engine::NextFrame{};
  ChangeHandedLayout();
}

// A kind that is neither portrait nor landscape is logged and changes nothing.
void UIControl::ChangeOrientation(int kind) {
  engine::Log("ChangeOrientation to myOrientation = " + std::to_string(kind));
  if (kind == Orientation::portrait) {
    SetScreen(engine::ScreenOrientation::Portrait);
    ChangePortraitLayout();
  } else if (kind == Orientation::landscape) {
    SetScreen(engine::ScreenOrientation::LandscapeLeft);
    ChangeLandscapeLayout();
  }
}

// Leaves the screen alone because OnOrientationChange has already set the exact target;
// ChangeOrientation would turn a right-hand landscape into LandscapeLeft.
void UIControl::ChangeUILayout(int kind) {
  engine::Log("ChangeUILayout to myOrientation = " + std::to_string(kind));
  if (kind == Orientation::portrait) ChangePortraitLayout();
  else if (kind == Orientation::landscape) ChangeLandscapeLayout();
}

void UIControl::ChangePortraitLayout() { SwitchDisplay(Orientation::portrait); }

void UIControl::ChangeLandscapeLayout() { SwitchDisplay(Orientation::landscape); }

void UIControl::SwitchDisplay(int kind) {
  const bool landscape = kind == Orientation::landscape;
  const TableLayout& next = TableLayout::For(kind);
  // Portrait fits the height, landscape the width.
  if (uiRoot) uiRoot->SetReferenceSize(next.referenceWidth, next.referenceHeight, landscape, !landscape);
  // Must precede the steps below: layout() reads it, so FitCamera would otherwise size the picture
  // for the display being left.
  currentOrientation = kind;
  // The copy to leave is the opposite of kind, not the former orientation, so the first call at
  // the start also hides the other display's bars.
  HideAndShowDialogs(landscape ? Orientation::portrait : Orientation::landscape, kind);
  FitCamera();
  if (GameControl* control = GameControl::gameControl) {
    if (landscape) control->ChangeLandscapeLayout();
    else control->ChangePortraitLayout();
    control->SetLayout();
  }
}

void UIControl::ChangeHandedLayout() {
  if (GameControl* control = GameControl::gameControl) {
    if (currentOrientation == Orientation::landscape) control->ChangeLandscapeLayout();
    else control->ChangePortraitLayout();
  }
  for (const DisplayCopies& entry : displayCopies_)
    if (entry.handover == Handover::bar && entry.setLayout && entry.copies[currentOrientation])
      entry.setLayout(*entry.copies[currentOrientation]);
}

void UIControl::HideAndShowDialogs(int from, int to) {
  for (const DisplayCopies& entry : displayCopies_) {
    engine::Object* before = entry.copies[from];
    engine::Object* after = entry.copies[to];
    // An entry lacking either copy is skipped whole: its single copy is neither hidden nor shown
    // here.
    if (!before || !after) continue;
    // Read before anything is shown or hidden, since those calls may change the flag.
    const bool showing = before->activeSelf();
    switch (entry.handover) {
      case Handover::bar:
        Show(entry, *before, false);
        Show(entry, *after, true);
        // Carried last, so that what showing the new copy sets up cannot overwrite the state it
        // takes over.
        if (entry.carry) entry.carry(*before, *after);
        break;
      case Handover::screen:
        if (showing) Show(entry, *after, true);
        Show(entry, *before, false);
        break;
      case Handover::subScreen:
        if (!showing) break;
        // Sets the flag directly instead of calling the entry's show function, which is where a
        // closing animation would run.
        before->SetActive(false);
        Show(entry, *after, true);
        break;
      case Handover::close:
        if (showing) Show(entry, *before, false);
        break;
    }
  }
}

void UIControl::OnOrientationChange(engine::DeviceOrientation deviceOrientation) {
  // A turn during self-play is dropped, not kept for later as FitTable keeps a resize.
  if (GameControl::gameControl && GameControl::gameControl->autoPlaying) return;
  const engine::ScreenOrientation target = Orientation::DeviceOrientationToScreenOrientation(deviceOrientation);
  if (target == engine::ScreenOrientation::Unknown) return;
  const engine::ScreenOrientation current = screenOrientation_;
  const bool sameLayout = Orientation::IsSameLayout(target, current);
  if (GameSetting::Instance()->orientation() == Orientation::auto_) {
    if (target == current) return;
    SetScreen(target);
    // With the automatic setting, going from one landscape side to the other only turns the
    // screen; going to portrait also switches the copies.
    if (!sameLayout) ChangeUILayout(Orientation::ScreentOrientationToMyOrientation(target));
  } else if (sameLayout) {
    // A fixed choice still follows a turn within its own layout, such as landscape left to right,
    // and ignores a turn to the other.
    SetScreen(target);
  }
}

void UIControl::SetScreen(engine::ScreenOrientation orientation) {
  screenOrientation_ = orientation;
  engine::Screen::SetOrientation(orientation);
}

void UIControl::FitCamera() {
  if (uiCamera)
    uiCamera->SetOrthographicSize(layout().CameraSizeFor(engine::Screen::width(), engine::Screen::height()));
}

void UIControl::FitTable() {
  FitCamera();
  // Piles moved while the game plays itself would send a deal's or the finish's cards to stale
  // places; they move once it has ended.
  GameControl* control = GameControl::gameControl;
  placePilesLater_ = control && control->autoPlaying;
  if (placePilesLater_) return;
  ChangeHandedLayout();
  if (control) control->SetLayout();
}

// Tries again on each frame until self-play ends; FitTable then clears the flag itself, so the
// piles are placed once.
void UIControl::OnFrame() {
  if (!placePilesLater_ || (GameControl::gameControl && GameControl::gameControl->autoPlaying)) return;
  FitTable();
}
