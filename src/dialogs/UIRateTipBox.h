#pragma once

#include "dialogs/UIDialog.h"
#include "dialogs/UIRateBox.h"

namespace engine {
class Button;
}

// A rating question with a later and a rate button.
class UIRateTipBox : public UIDialog {
 public:
  static constexpr int RATE_NOTICE_OFF = 0;
  static constexpr int RATE_NOTICE_1 = 2;
  static constexpr int RATE_NOTICE_2 = 7;
  static constexpr int RATE_NOTICE_3 = 10;

  engine::Button* uiLaterBtn = nullptr;
  engine::Button* uiRateBtn = nullptr;
  RateType type = RateType::game_win;

  UIRateTipBox() { closeAniName = "AM_TipBox_CL"; }

  void SetType(RateType rateType) { type = rateType; }
  void OnLaterBtn();
  // Turns the rating locks off and opens the store page.
  void OnRateBtn();

 protected:
  void OnCreate() override;
};
