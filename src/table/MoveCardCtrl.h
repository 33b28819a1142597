#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

class CardBase;
class CardSlot;

// Moves a group of cards for one pile: drags it with the finger, glides it to the pile's next
// places or back home, and reports once when every card has arrived. Its owner steps it.
class MoveCardCtrl {
 public:
  enum class State : int32_t { none = 0, normal_move = 1, smart_move = 2, reverse_move = 3, hint_move = 4 };
  using FinishCallback = std::function<void(State)>;

  explicit MoveCardCtrl(CardSlot* slot) : sourceSlot(slot) {}

  std::vector<CardBase*> cardList;
  std::vector<engine::Vec3> movePosition;
  float speedRate = 1;
  int depth = 1000;
  engine::Vec3 moveDelta;
  State state = State::none;
  CardSlot* sourceSlot;
  FinishCallback finCallback;

  int Count() const { return static_cast<int>(cardList.size()); }
  void Set(const std::vector<CardBase*>& cards);
  void Clear();
  void SetState(State s) { state = s; }
  void Move(engine::Vec3 delta);
  void MoveCards(const std::vector<CardBase*>& cards, const std::vector<engine::Vec3>& positions,
                 FinishCallback callback);
  void SmartMove(const std::vector<CardBase*>& cards, FinishCallback callback);
  void ReverseMove(FinishCallback callback);
  void OnUpdate();

 private:
  // Starts each card's tween towards its place in `movePosition`.
  void GlideToPlaces();
  // Drops the cards another move has taken to another pile mid-glide: they will never arrive
  // here, and the glide ends when the cards that stayed have.
  void LetGoOfDeparted();
  bool AllArrived() const;
  void Finish(State finished);
};
