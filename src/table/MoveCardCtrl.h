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
  // Drops the cards another move has taken mid-glide, to another pile or to another place of
  // this one (a later glide or a layout of the pile): they will never arrive where this glide
  // sends them, and the glide ends when the cards still on their way have.
  void LetGoOfTakenCards();
  bool AllArrived() const;
  void Finish(State finished);
};
