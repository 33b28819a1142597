#pragma once

#include <array>

#include "dialogs/UIBase.h"
#include "engine/core/Routine.h"
#include "platform/Callback.h"

namespace engine {
class Animator;
class Button;
class Label;
class Object;
}  // namespace engine
class UIGetCrown;

// The pop-up of a won game. Filling it records the win (unless relax mode leaves the game
// unrecorded): the saved game cleared, the clock
// stopped and the bonus added, the game booked in today's scores, a daily game's date and the
// lifetime statistics, all in one group of store writes. It shows the game's score, time and
// moves, today's best and the lifetime record, marks each new personal best, and holds the
// celebration (a daily crown or medal, or a seven-day crown) that confirming sends.
class UIGameWin : public UIBase {
 public:
  // Indexes of uiRecordBar, uiRecordStar and the best-record animations.
  enum RecordIndex { kMovesRecord = 0, kScoreRecord = 1, kTimeRecord = 2 };

  engine::Label* uiScore = nullptr;
  engine::Label* uiTime = nullptr;
  engine::Label* uiMoves = nullptr;
  engine::Label* uiTodayBest = nullptr;
  engine::Label* uiRecord = nullptr;  // the lifetime best score over both draw modes
  engine::Label* uiDealNumber = nullptr;  // "Deal #…" of a numbered free game, else empty
  engine::Object* uiResultsGo = nullptr;  // score, time, moves, today's best and the record
  engine::Object* uiRelaxGo = nullptr;    // shown instead of them in relax mode
  engine::Button* uiConformBtn = nullptr;  // daily games
  engine::Button* uiNewGameBtn = nullptr;  // free games
  engine::Button* uiCloseBtn = nullptr;    // acts as confirm
  UIGetCrown* uiGetCrownAniGo = nullptr;
  std::array<engine::Object*, 3> uiRecordBar{};
  std::array<engine::Object*, 3> uiRecordStar{};
  engine::Animator* ani = nullptr;
  engine::Animator* bestMoveAni = nullptr;
  engine::Animator* bestScoreAni = nullptr;
  engine::Animator* bestTimeAni = nullptr;

  bool playingAni = false;       // the best-record highlight is pending: the buttons wait
  bool playGetCrownAni = false;  // a celebration is due when the player confirms
  platform::Callback<> confirmCallback;

  static constexpr const char* kOpenClip = "AM_GameWin_Open";
  static constexpr const char* kBestRecordClip = "AM_BestRecord";
  static constexpr float kHighlightDelay = 1.3f;
  static constexpr float kButtonsBlocked = 1.0f;

  // True also plays the victory sound and the opening from its start.
  void Show(bool show) override;
  // Records the win and fills the screen; once per win, right after Show(true).
  void SetData();
  // Confirm, close and the back key: sends the prepared celebration once and hides the screen.
  void OnConfrimBtn();
  void OnNewGameBtn();

 protected:
  void OnCreate() override;

 private:
  engine::Routine DoBestRecordAni(bool moves, bool score, bool time);
  // Keeps the buttons waiting for their first second, then offers the rating prompt when due.
  engine::Routine DoRateLater();

  engine::RoutineHandle bestRecordRoutine_;
  engine::RoutineHandle rateRoutine_;
};
