#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/Callback.h"

namespace engine {
class Animator;
class Button;
class Widget;
}  // namespace engine

// The prompt that offers to finish the game by itself. It has one button, the confirmation;
// the game takes it away.
class UIAutoComplete : public engine::Component {
 public:
  static constexpr float kPortraitOffset = 650;   // its bottom edge above the screen's, portrait
  static constexpr float kLandscapeOffset = 500;  // the same, landscape
  static constexpr double kCloseSeconds = 0.25;

  engine::Button* uiConfirm = nullptr;
  engine::Animator* animation = nullptr;
  platform::Callback<bool> callback;
  engine::Widget* uiWidget = nullptr;  // the prompt's root widget, anchored to the bottom edge

  void Show(bool show, platform::Callback<bool> cb);
  void OnConfirmBtn();
  bool IsShowing() const;
  // Whether it is on its way out: still showing, its button no longer taken.
  bool IsClosing() const;
  void SetLayout();

 protected:
  void OnCreate() override;

 private:
  void Close();
  engine::Routine DoClose();

  engine::RoutineHandle closing_;
};
