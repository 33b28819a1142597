#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/Callback.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

// The one-button message box: a text and a button to acknowledge it. Shown and reused for every
// message; each Show(true, …) replaces the text and the answer callback, which an answer uses
// up, so a double tap answers once.
class UIMessageBox : public engine::Component {
 public:
  engine::Button* uiCancel = nullptr;  // may be absent (the one-button box)
  engine::Button* uiConfirm = nullptr;
  engine::Animator* animation = nullptr;
  platform::Callback<bool> callback;
  std::string aniOpenName, aniCloseName;
  engine::Label* uiText = nullptr;

  // Keeps `cb` first; true shows `text` and opens the box, false closes it.
  void Show(bool show, const std::string& text, platform::Callback<bool> cb);
  void OnConfirmBtn();
  void OnCancelBtn();
  bool IsShowing() const { return object().activeSelf(); }

  static constexpr double kCloseSeconds = 0.25;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void Answer(bool answer);
  void Close();
  engine::Routine DoClose();

  bool closing_ = false;
  engine::RoutineHandle closeRoutine_;
};
