#pragma once

#include "dialogs/UIBase.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

// The pop-up of a won game: filling it records the win (the saved game cleared, the clock
// stopped, the bonus added, the game booked in today's scores, a daily game's date, and the
// lifetime statistics) and shows this game's score, time and moves, with New Game to go on.
class UIGameWin : public UIBase {
 public:
  engine::Label* uiScore = nullptr;
  engine::Label* uiTime = nullptr;
  engine::Label* uiMoves = nullptr;
  engine::Button* uiNewGameBtn = nullptr;
  engine::Button* uiCloseBtn = nullptr;  // acts as confirm
  engine::Animator* ani = nullptr;

  static constexpr const char* kOpenClip = "AM_GameWin_Open";

  // True also plays the victory sound and the opening from its start.
  void Show(bool show) override;
  // Records the win and fills the screen; once per win, right after Show(true).
  void SetData();
  void OnConfrimBtn();
  void OnNewGameBtn();

 protected:
  void OnCreate() override;
};
