#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "dialogs/UIBase.h"
#include "engine/core/Math.h"
#include "platform/Callback.h"

namespace engine {
class Button;
class Object;
class Tween;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
}  // namespace engine

class UIDaily;
class UIDailyNotice;
class UIDialog;
class UIGameTipBox;

// The bottom tool bar of one display copy: options, the daily calendar, the game menu, hint,
// undo and more games, a collapse button, the Game button's flashing highlight and the markers
// on the options and daily buttons. A screen field left null means that screen is not in the
// scene: its button is hidden. Each copy acts on events only while it is the one showing.
class UIBottom : public UIBase {
 public:
  engine::Button* uiOptionBtn = nullptr;
  engine::Button* uiRankBtn = nullptr;
  engine::Button* uiGameBtn = nullptr;
  engine::Button* uiHintBtn = nullptr;
  engine::Button* uiUndoBtn = nullptr;
  engine::Button* uiAdMoreGamesBtn = nullptr;
  engine::Button* uiUpDownBtn = nullptr;
  engine::TweenRotation* uiUpDownAni = nullptr;
  engine::Object* uiBackGroundGo = nullptr;
  engine::TweenPosition* uiTween = nullptr;
  engine::TweenPosition* uiTweenUpdownBtn = nullptr;
  engine::TweenPosition* uiTweenMoreGames = nullptr;
  bool menuShowing = true;
  engine::Object* uiOptionTipGo = nullptr;
  engine::Object* uiDailyTipGo = nullptr;
  engine::TweenAlpha* uiTweenFlashing = nullptr;

  UIGameTipBox* uiGameTipBox = nullptr;
  UIDialog* uiOption = nullptr;
  UIDialog* uiStatistics = nullptr;
  UIDaily* uiDaily = nullptr;
  UIDailyNotice* uiDailyNotice = nullptr;
  UIDialog* ui7Day = nullptr;

  // Button places in the bar: element 0 outermost.
  std::array<engine::Vec3, 3> leftContainer{};
  std::array<engine::Vec3, 3> rightContainer{};
  engine::Object* uiAdMoreGames = nullptr;

  void ShowFlashing(bool show);
  void ShowOptionTips(bool show);
  void ShowDailyTips(bool show);
  // Nothing while the table plays itself.
  void ShowDialog(UIDialog* dialog);
  bool IsCollapse() const { return !menuShowing; }
  void CollapseMenu(bool collapse);
  void ShowMenu();
  // A turn of the display: this copy takes the other's collapse (at once) and options marker.
  void TakeStateOf(const UIBottom& other);
  void SetLayout();
  void ShowDailyNoticeDailog();
  // The back key inside the bar: the game menu, then the open screen; false when none took it.
  bool OnEscapeKeyDown();
  // The Game button (also the desktop's G key).
  void OnGameBtn();

  void OnShow() override;

 protected:
  void OnCreate() override;
  // Until the remote configuration has been read, which may end after the bar first shows.
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // More games shows only while the remote configuration opens the cross-promotion.
  void ShowMoreGamesButton();
  void OnOptionBtn();
  void OnRankBtn();
  // Hides the buttons whose screens are not in the scene.
  void HideMissingScreens();
  std::array<engine::Tween*, 4> Tweens() const;
  // Subscribes to an event for the bar's life.
  template <class... Args>
  void Listen(std::string_view event, platform::Callback<Args...> listener);

  std::vector<std::pair<std::string_view, int>> listeners_;
  bool moreGamesSettled_ = false;  // the configuration was read when the button was last set
};
