#pragma once

#include "dialogs/UIBase.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class Label;
class Object;
}  // namespace engine
class UIDealNumber;

// The game menu: the number of the deal on the table, a new game, a deal by its number, a
// restart of this deal, the statistics, the leaderboard, the seven-day challenge, and back to
// the table. Its buttons are ignored while it closes, so a
// double tap on New Game deals once.
class UIGameTipBox : public UIBase {
 public:
  engine::Button* uiNewGameBtn = nullptr;
  engine::Button* uiRestartBtn = nullptr;
  engine::Button* uiStatsBtn = nullptr;
  engine::Button* uiScoreBtn = nullptr;
  engine::Button* uiCancelBtn = nullptr;
  engine::Button* uiDaily7Btn = nullptr;
  engine::Label* uiDealNumber = nullptr;        // "Deal #…"; empty for a game without a number
  engine::Button* uiDealNumberBtn = nullptr;    // opens the number entry
  UIDealNumber* uiDealNumberBox = nullptr;
  engine::Object* uiBackground = nullptr;  // catches the taps outside the menu
  engine::Animator* animation = nullptr;

  static constexpr double kCloseSeconds = 0.5;

  // True opens the menu with Restart offered only when there is a deal to replay that is not
  // won; false closes it.
  void Show(bool show) override;
  bool IsClosing() const { return closing_; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void OnNewGameBtn();
  void OnRestartBtn();
  void OnScoreBtn();
  void OnDealNumberBtn();
  void Close();
  void AskForInterstitial();
  engine::Routine DoClose();

  bool closing_ = false;
  engine::RoutineHandle closeRoutine_;
};
