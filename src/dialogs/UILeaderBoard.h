#pragma once

#include <vector>

#include "dialogs/UIDialog.h"
#include "platform/GamesServices.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

// The desktop's games services: the player is always signed in, and the leaderboard is a local
// screen of the player's own lifetime bests per draw mode and today's winning scores, best
// first. It installs itself when the build provides no games services of its own.
class UILeaderBoard : public UIDialog, public platform::GamesServices {
 public:
  struct Column {
    engine::Label* bestScore = nullptr;
    engine::Label* bestTime = nullptr;
    engine::Label* fewestMoves = nullptr;
  };
  Column uiDrawOne, uiDrawThree;
  // Today's best wins, one row each from the top; rows beyond today's wins are hidden.
  struct TodayRow {
    engine::Object* row = nullptr;
    engine::Label* rank = nullptr;
    engine::Label* score = nullptr;
    engine::Label* time = nullptr;
    engine::Label* moves = nullptr;
  };
  std::vector<TodayRow> uiToday;
  engine::Label* uiTodayEmpty = nullptr;  // shown while today has no win
  engine::Button* uiOkBtn = nullptr;

  bool IsAuthenticated() const override { return true; }
  void Authenticate(platform::Callback<bool> done) override;
  void ShowLeaderboard() override;

  void OnShow() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
