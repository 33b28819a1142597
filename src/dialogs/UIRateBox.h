#pragma once

#include <vector>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

enum class RateType : int { game_win = 0, unlock = 1 };

// The notice steps a rating prompt climbs while the player puts it off.
struct RateNoticeSteps {
  int first, second, third;
};
// Put off after a win, the prompt comes back later: the stored notice moves a step up. Put off
// for an unlock, it is as it was.
void PutOffRateNotice(RateType type, RateNoticeSteps steps);

// The star rating: any rating turns the rating locks off; four or five stars open the store
// page, fewer thank the player.
class UIRateBox : public UIDialog {
 public:
  static constexpr int RATE_NOTICE_OFF = 0;
  static constexpr int RATE_NOTICE_1 = 1;
  static constexpr int RATE_NOTICE_2 = 5;
  static constexpr int RATE_NOTICE_3 = 10;

  std::vector<engine::Object*> uiStarList;    // the filled stars, first to last
  std::vector<engine::Object*> uiStarBGList;  // the tappable backgrounds, same order
  engine::Button* uiCloseBtn = nullptr;
  RateType type = RateType::game_win;

  UIRateBox() { closeAniName = "AM_TipBox_CL"; }

  void OnShow() override;
  void SetType(RateType rateType) { type = rateType; }
  void OnStarClick(engine::Object& star);
  // Closed unrated after a win, the prompt comes back later; opened for an unlock, it is as it was.
  void OnCloseBtn();

 protected:
  void OnStart() override;
};
