/*
 * Plays a hint as a chain of states. HintMove takes the copies, asks the pile for their places and
 * enters show_frame; OnUpdate then advances one state at a time, passing through delay for the two
 * pauses, until Finish hands control back through the callback. The cards and the frame object are
 * borrowed pointers, so they must live until the callback has run.
 */
#include "table/HintMoveCtrl.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"

// Depths follow list order, so later cards draw over earlier ones: three cards at the default
// depth get 1000, 1001 and 1002.
void HintMoveCtrl::Set(const std::vector<CardBase*>& cards) {
  Clear();
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetDepth(depth + static_cast<int>(i));
    cardList.push_back(cards[i]);
  }
}

void HintMoveCtrl::Clear() {
  cardList.clear();
  movePosition.clear();
  state = State::none;
  // Zero means "not measured yet"; the next flight works its speed out afresh from its own
  // distance.
  speed = 0;
}

// With a delay, `next` is parked in delayState and OnUpdate enters it once the clock reaches
// tickCount: called at 10000 with 500, it waits until 10500. Without one, `next` takes effect at
// once.
void HintMoveCtrl::SetState(State next, int64_t delayMilliseconds) {
  state = next;
  if (delayMilliseconds > 0) {
    delayState = next;
    tickCount = GetTickCount() + delayMilliseconds;
    state = State::delay;
  }
}

int64_t HintMoveCtrl::GetTickCount() { return engine::Clock::LocalMilliseconds(); }

void HintMoveCtrl::HintMove(const std::vector<CardBase*>& cards, engine::Object* hint, FinishCallback callback) {
  Set(cards);
  finCallback = std::move(callback);
  hintGo = hint;
  // Set must have filled cardList by now, because its size tells the pile how many places to
  // return.
  movePosition = sourceSlot ? sourceSlot->GetEmptyPosition(static_cast<int>(cardList.size()))
                            : std::vector<engine::Vec3>{};
  if (!movePosition.empty()) {
    const engine::Vec3 first = movePosition.front();
    // The height is halfway between the first and last places: 100 and 40 give 100 - 60 / 2 = 70.
    const engine::Vec3 last = movePosition.back();
    // The frame ends centred on the group.
    hintMovePosition = {first.x, first.y - (first.y - last.y) / 2, 0};
  }
  state = State::show_frame;
}

void HintMoveCtrl::Finish() {
  // The callback destroys the copies; forget them first. It runs once.
  FinishCallback callback = std::move(finCallback);
  // A moved-from std::function may still hold a target, so it is emptied explicitly.
  finCallback = nullptr;
  Clear();
  // The state is already none here, so running() is false inside the callback.
  if (callback) callback(State::hint_move);
}

bool HintMoveCtrl::AllArrived() const {
  // The limit is on the squared distance, so a copy counts as arrived within 0.00001 units.
  for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i)
    if ((cardList[i]->GetPosition() - movePosition[i]).SqrMagnitude() >= 1e-10f) return false;
  return true;
}

void HintMoveCtrl::OnUpdate() {
  switch (state) {
    case State::show_frame:
      // The pause counts from this first update, not from the call to HintMove.
      SetState(State::hint_move, kFrameMilliseconds);
      break;
    case State::delay:
      if (GetTickCount() >= tickCount) state = delayState;
      break;
    case State::hint_move: {
      if (cardList.empty() || movePosition.empty()) break;
      // Measured once, on the flight's first update: a first copy 256 units away flies at 600
      // units a second. The other copies and the frame share that speed, so a longer path takes
      // longer.
      if (speed == 0) speed = (movePosition[0] - cardList[0]->GetPosition()).Magnitude() * kFlightSpeedPerUnit;
      const float step = speed * engine::Time::deltaTime();
      for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i)
        cardList[i]->SetPosition(engine::Vec3::MoveTowards(cardList[i]->GetPosition(), movePosition[i], step));
      if (hintGo) hintGo->localPosition = engine::Vec3::MoveTowards(hintGo->localPosition, hintMovePosition, step);
      // The frame's own position is not part of this test.
      if (AllArrived()) SetState(State::hide_all, kRestMilliseconds);
      break;
    }
    case State::hide_all:
      Finish();
      break;
    case State::none:
      break;
  }
}
