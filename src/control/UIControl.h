#pragma once

#include <array>
#include <functional>
#include <vector>

#include "control/Orientation.h"
#include "control/TableLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"

namespace engine {
class Camera;
class UIRoot;
}  // namespace engine

class DeviceEvent;
class UIAdMoreGames;
class UIBottom;
class UIDialog;
class UIGameTipBox;
class UIGameWin;

// The root of the screen furniture around the table. It keeps one copy of each bar and screen
// for portrait and one for landscape, switches the whole display between them, follows the
// device with the `auto` setting, and fits the picture to the screen's shape.
class UIControl : public engine::Component {
 public:
  static inline UIControl* uiControl = nullptr;

  // One bar or screen that exists once per display copy (portrait, landscape), and how an open
  // one passes to the other copy when the display switches.
  struct DisplayCopies {
    enum class Handover {
      bar,        // the live copy shows, the other hides; the new one takes the old one's state
      screen,     // an open copy opens in the other display, then the old one hides
      subScreen,  // an open copy hides at once, without its closing animation, the other opens
      close,      // an open one closes (one object may serve both displays)
    };
    Handover handover = Handover::screen;
    std::array<engine::Object*, 2> copies{};
    // How the screen shows and hides; unset: the object's active flag.
    std::function<void(engine::Object& copy, bool show)> show;
    // bar: gives `to` the state of `from` (the bottom bar's collapse).
    std::function<void(engine::Object& from, engine::Object& to)> carry;
    // bar: re-places its buttons for the handedness.
    std::function<void(engine::Object& copy)> setLayout;
  };

  // --- scene references ---
  engine::Camera* uiCamera = nullptr;
  engine::UIRoot* uiRoot = nullptr;
  DeviceEvent* deviceEvent = nullptr;
  // Index 0 portrait, 1 landscape; a null screen is not in the scene.
  std::vector<UIBottom*> uiBottom;
  std::vector<UIGameTipBox*> uiGameTipBox;
  std::vector<UIDialog*> uiOption, uiStatistics, uiDaily, ui7Day;
  UIGameWin* uiGameWin = nullptr;
  std::array<UIAdMoreGames*, 2> uiAdMoreGames{};  // the cross-promotion dialog of each display
  int currentOrientation = Orientation::portrait;  // which copy of each list is live

  // The live bottom bar; null before the scene has one.
  UIBottom* bottom() const;
  // The back key: the win screen confirms, else the live bar's chain, else the more-games
  // dialog closes; false when nothing took it.
  bool OnEscapeKeyDown();
  void ShowMoreGames();

  // Screens join in the order they are handed over: bars, game menus, options screens, the
  // options' sub-screens, statistics, daily calendars, seven-day screens, cross-promotion.
  void AddDisplayCopies(DisplayCopies copies);

  // --- what the bars and screens read ---
  const TableLayout& layout() const { return TableLayout::For(currentOrientation); }
  static bool IsLeftHanded();
  // The lowest y, in the table's units, that a pile may reach: the top of the bottom bar.
  float TableBottom() const;

  // --- orientation and layout ---
  void Init();
  void ChangeOrientation(int kind);
  void ChangeUILayout(int kind);
  void ChangePortraitLayout();
  void ChangeLandscapeLayout();
  void ChangeHandedLayout();
  void HideAndShowDialogs(int from, int to);
  void OnOrientationChange(engine::DeviceOrientation deviceOrientation);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void SetScreen(engine::ScreenOrientation orientation);
  // The whole display to portrait or landscape: root, live copies, camera, piles.
  void SwitchDisplay(int kind);
  // Fits the camera to the shape and the live layout, then places the piles again (once the
  // game no longer plays itself).
  void FitTable();
  void FitCamera();
  engine::Routine DoChangeHandedLayout();

  std::vector<DisplayCopies> displayCopies_;
  // What the game last set the screen to. On the desktop the player reshapes the window under
  // the game, so the screen's own reading already follows the turn that is to be answered.
  engine::ScreenOrientation screenOrientation_ = engine::ScreenOrientation::Portrait;
  int resizeListener_ = 0;
  bool placePilesLater_ = false;
};
