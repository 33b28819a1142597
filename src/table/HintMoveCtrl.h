#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

class CardBase;
class CardSlot;

// Flies the copies of hinted cards, with the hint frame, to the pile the hinted move goes to:
// the frame stands still around the cards for 0.5 s, the copies fly for about 0.43 s, rest on
// the target for 0.5 s, and then the callback hears that the sequence ended. Its owner steps it.
class HintMoveCtrl {
 public:
  enum class State : int32_t { none = 0, delay = 1, show_frame = 2, hint_move = 3, hide_all = 4 };
  using FinishCallback = std::function<void(State)>;

  static constexpr int64_t kFrameMilliseconds = 500;  // the frame alone, before the flight
  static constexpr int64_t kRestMilliseconds = 500;   // the copies on the target, after it
  // The first copy arrives 128/300 s after the flight starts.
  static constexpr float kFlightSpeedPerUnit = 300.0f / 128.0f;

  std::vector<CardBase*> cardList;
  std::vector<engine::Vec3> movePosition;
  float speed = 0;
  int depth = 1000;
  State state = State::none;
  State delayState = State::none;
  CardSlot* sourceSlot = nullptr;
  FinishCallback finCallback;
  engine::Object* hintGo = nullptr;
  engine::Vec3 hintMovePosition;
  int64_t tickCount = 0;

  void Set(const std::vector<CardBase*>& cards);
  void Clear();
  void SetState(State next, int64_t delayMilliseconds);
  static int64_t GetTickCount();
  void HintMove(const std::vector<CardBase*>& cards, engine::Object* hint, FinishCallback callback);
  void OnUpdate();
  bool running() const { return state != State::none; }
  // Ends the sequence now, as its last step does: the callback hears it once.
  void Finish();

 private:
  bool AllArrived() const;
};
