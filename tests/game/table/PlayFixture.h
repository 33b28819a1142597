#pragma once

#include <vector>

#include "TableFixture.h"
#include "engine/core/Clock.h"

// The table fixture with a wall clock of its own that moves with the frames (the idle timer, the
// hint's shine and the hint flight read it), and shorthands for long piles.
class PlayFixture : public TableFixture {
 public:
  static constexpr int64_t kStart = 1'800'000'000;  // whole seconds, UTC
  static constexpr int kFrameMs = 16;

  // Frames of 16 ms for `seconds`, the wall clock moving with them.
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 1000 / kFrameMs + 0.5); ++i) Frame();
  }
  void Frame() {
    clock.AdvanceSeconds(kFrameMs / 1000.0);
    Step(1, kFrameMs / 1000.0);
  }

  // Ranks `from` to `to` of one suit, in that order.
  static std::vector<Placed> Run(Suit suit, int from, int to, bool up = true) {
    std::vector<Placed> out;
    for (int r = from; from <= to ? r <= to : r >= to; r += from <= to ? 1 : -1) out.push_back({suit, r, up});
    return out;
  }

  // The cards of the hint flight, in flight order.
  std::vector<std::string> FlyingNames() const {
    std::vector<std::string> out;
    for (const CardBase* card : control->hintCtrl->cardList) out.push_back(CardName(*card));
    return out;
  }

  // Cards under the cards' container, the hint's copies included.
  int CardObjects() const {
    int n = 0;
    for (const engine::Object* child : control->uiCardsContainerGo->children())
      n += !child->destroyed() && child->GetComponent<CardBase>() != nullptr;
    return n;
  }

  engine::FixedClock clock{kStart};
};
