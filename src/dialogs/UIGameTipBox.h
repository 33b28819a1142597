#pragma once

#include "dialogs/UIBase.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class Object;
}  // namespace engine

// The game menu: a new game, a restart of this deal, the statistics, the leaderboard, the
// seven-day challenge, and back to the table. Its buttons are ignored while it closes, so a
// double tap on New Game deals once.
class UIGameTipBox : public UIBase {
 public:
  engine::Button* uiNewGameBtn = nullptr;
  engine::Button* uiRestartBtn = nullptr;
  engine::Button* uiStatsBtn = nullptr;
  engine::Button* uiScoreBtn = nullptr;
  engine::Button* uiCancelBtn = nullptr;
  engine::Button* uiDaily7Btn = nullptr;
  engine::Object* uiBackground = nullptr;  // catches the taps outside the menu
  engine::Animator* animation = nullptr;

  static constexpr double kCloseSeconds = 0.5;

  // True opens the menu with Restart offered only when there is a deal to replay that is not
  // won; false closes it.
  void Show(bool show) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void OnNewGameBtn();
  void OnRestartBtn();
  void OnScoreBtn();
  void Close();
  void AskForInterstitial();
  engine::Routine DoClose();

  bool closing_ = false;
  engine::RoutineHandle closeRoutine_;
};
