#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "table/CardSolvableRound.h"

class CardAnchor;
class CardBase;
class CardDeck;

// Puts a new deal on the table: one tableau card per frame, row by row across the columns,
// the rest onto the stock, then the columns' top cards turned one per physics step.
class DealCardsAni : public engine::Component {
 public:
  static constexpr const char* kDealSound = "new_deal-wav";
  static constexpr int kSoundPasses = 4;

  std::vector<CardBase*> deck;
  CardDeck* cardDeck = nullptr;
  std::vector<CardAnchor*> cardAnchorList;
  std::optional<CardSolvableRound> round;
  bool finish = true;

  // Takes the shuffled deal list (consumed as cards are dealt); without a round every column
  // is filled to its capacity from the front of the list.
  void StartDeal(std::vector<CardBase*> cards, CardDeck* deckSlot, std::vector<CardAnchor*> anchors,
                 std::optional<CardSolvableRound> solvable);
  void MoveCard(CardAnchor& sourceSlot, CardBase& card);

 private:
  engine::Routine DoDeal2();
  // The next card for column `i` this pass, taken out of `deck`; null when the column is done.
  CardBase* NextCard(size_t i);
};
