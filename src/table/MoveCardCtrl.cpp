/*
 * Moves one pile's group of cards in two ways. For a drag, Set takes the cards, Move gathers
 * finger movement and OnUpdate applies it while the state is normal_move. For a glide, MoveCards,
 * SmartMove or ReverseMove starts the card tweens, and OnUpdate just watches for arrival, then
 * ends it through Finish.
 */
#include "table/MoveCardCtrl.h"

#include <cstddef>

#include "table/CardBase.h"
#include "table/CardSlot.h"

// Clear resets the state to none, so a drag has to set normal_move after this call, not before.
// `cards` must not be this object's own cardList, which Clear empties.
void MoveCardCtrl::Set(const std::vector<CardBase*>& cards) {
  Clear();
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetDepth(depth + static_cast<int>(i));
    cardList.push_back(cards[i]);
  }
}

void MoveCardCtrl::Clear() {
  cardList.clear();
  movePosition.clear();
  finCallback = nullptr;
  state = State::none;
}

void MoveCardCtrl::Move(engine::Vec3 delta) {
  // Only gathers the movement; OnUpdate applies the sum once, so (3, 0) and (2, 1) between two
  // updates shift the cards by (5, 1).
  if (!cardList.empty()) moveDelta = moveDelta + delta;
}

void MoveCardCtrl::MoveCards(const std::vector<CardBase*>& cards, const std::vector<engine::Vec3>& positions,
                             FinishCallback callback) {
  Clear();
  finCallback = std::move(callback);
  // Unlike Set, this leaves the cards' depths as they are.
  cardList = cards;
  movePosition = positions;
  GlideToPlaces();
  state = State::smart_move;
}

void MoveCardCtrl::SmartMove(const std::vector<CardBase*>& cards, FinishCallback callback) {
  Set(cards);
  // Stored after Set, whose Clear would wipe it.
  finCallback = std::move(callback);
  movePosition = sourceSlot->GetEmptyPosition(Count());
  GlideToPlaces();
  state = State::smart_move;
}

void MoveCardCtrl::ReverseMove(FinishCallback callback) {
  finCallback = std::move(callback);
  // Works on the cards already held from Set. They come off the pile first so that its next free
  // places are the ones they left; asking after AddCards would give places beyond them.
  sourceSlot->PopCards(Count());
  movePosition = sourceSlot->GetEmptyPosition(Count());
  GlideToPlaces();
  sourceSlot->AddCards(cardList);
  state = State::reverse_move;
}

void MoveCardCtrl::GlideToPlaces() {
  for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i) cardList[i]->MoveTo(movePosition[i], speedRate);
}

void MoveCardCtrl::LetGoOfDeparted() {
  // Runs backwards so an erase does not shift cards still to be checked. Card and place go
  // together: if B leaves A, B, C, then C keeps its own place, now at index 1.
  for (size_t i = cardList.size(); i-- > 0;) {
    // A gliding card must already belong to this pile at the next update, or it is dropped here.
    if (cardList[i]->slot == sourceSlot) continue;
    cardList.erase(cardList.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < movePosition.size()) movePosition.erase(movePosition.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool MoveCardCtrl::AllArrived() const {
  // Without this, an empty list would pass the loop and count as an arrival.
  if (cardList.empty() || movePosition.empty()) return false;
  for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i)
    if ((cardList[i]->GetPosition() - movePosition[i]).SqrMagnitude() >= 1e-10f) return false;
  return true;
}

void MoveCardCtrl::Finish(State finished) {
  // The callback may start a new glide on this controller; keep that one.
  FinishCallback callback = std::move(finCallback);
  Clear();
  if (callback) callback(finished);
}

void MoveCardCtrl::OnUpdate() {
  switch (state) {
    case State::normal_move:
      if (moveDelta.SqrMagnitude() != 0) {
        for (CardBase* card : cardList) card->object().localPosition = card->object().localPosition + moveDelta;
        moveDelta = {};
      }
      break;
    case State::smart_move:
    case State::reverse_move:
      LetGoOfDeparted();
      // Clear discards the callback without calling it.
      if (cardList.empty()) Clear();  // every card went elsewhere: nothing arrives here
      else if (AllArrived()) Finish(state);
      break;
    case State::none:
    case State::hint_move:
      break;
  }
}
