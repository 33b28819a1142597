#pragma once

#include "dialogs/UIDialog.h"
#include "platform/Callback.h"

namespace engine {
class Button;
}

// The start-of-day prompt: a new daily challenge is ready. It answers once, after closing:
// true for Play, false for Later and Close.
class UIDailyNotice : public UIDialog {
 public:
  engine::Button* uiLaterBtn = nullptr;
  engine::Button* uiPlayBtn = nullptr;
  engine::Button* uiCloseBtn = nullptr;
  platform::Callback<bool> nyCallback;

  void OnShow() override;
  void OnEscapeKeyDown() override;

 protected:
  void OnCreate() override;

 private:
  void Answer(bool play);

  bool answered_ = false;  // the first answer of an opening holds while the notice closes
};
