#pragma once

#include <string>

#include "dialogs/UIBase.h"
#include "engine/core/Routine.h"
#include "platform/Callback.h"

namespace engine {
class Animator;
}

// A modal screen that closes with an animation and then reports its closing once through the
// callback it was opened with. A close asked for while the dialog is hidden or already closing
// is ignored, so a double tap never closes (or calls back) twice.
class UIDialog : public UIBase {
 public:
  engine::Animator* ani = nullptr;  // may be absent: the dialog then closes at once
  platform::Callback<> closeCallback;
  std::string closeAniName = "AM_BoxClose";
  float closeWait = 0.5f;

  using UIBase::Show;
  // True: keeps `callback` for the next close, opens the dialog and plays the slide-in sound.
  // False: closes it (the stored callback stays).
  void Show(bool show, platform::Callback<> callback);
  // Starts the closing routine when the dialog shows and is not closing yet.
  void OnClose();
  // The back key; dialogs holding nested ones close those first.
  virtual void OnEscapeKeyDown();
  // Shown and not closing: a dialog on its way out leaves the back key to what stays open.
  bool TakesBackKey() { return IsShowing() && !closing_; }

 protected:
  bool closing() const { return closing_; }  // buttons ignore taps that land while it closes
  void OnDisable() override;  // hidden by any road: no close is pending any more

 private:
  engine::Routine DoClose();

  bool closing_ = false;
  engine::RoutineHandle closeRoutine_;
};
