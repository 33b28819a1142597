/*
 * Animates a new deal as a routine spread over many frames. Each pass over the columns asks
 * NextCard for one card per column, and MoveCard sends it flying and adds it to the column at
 * once. Cards left over become the stock, then the columns' top cards are turned, and finish
 * becomes true only after that.
 */
#include "table/DealCardsAni.h"

#include <algorithm>

#include "control/SoundManager.h"
#include "engine/core/Log.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"

void DealCardsAni::StartDeal(std::vector<CardBase*> cards, CardDeck* deckSlot, std::vector<CardAnchor*> anchors,
                             std::optional<CardSolvableRound> solvable) {
  deck = std::move(cards);
  cardDeck = deckSlot;
  cardAnchorList = std::move(anchors);
  round = std::move(solvable);
  finish = false;
  StartRoutine(DoDeal2());
}

void DealCardsAni::MoveCard(CardAnchor& sourceSlot, CardBase& card) {
  card.MoveTo(sourceSlot.GetDealPosition(), 1);
  sourceSlot.AddCards({&card});
}

CardBase* DealCardsAni::NextCard(size_t i) {
  if (!round) {
    // MoveCard adds to the column immediately, so Count is already up to date here even while
    // cards are still in flight.
    if (cardAnchorList[i]->Count() >= cardAnchorList[i]->capacity || deck.empty()) return nullptr;
    CardBase* card = deck.front();
    deck.erase(deck.begin());
    return card;
  }
  if (i >= round->cardList.size()) return nullptr;
  std::vector<CardSolvableItem>& group = round->cardList[i];
  // Entries are used up as they are read, and one whose card is no longer in the list is skipped
  // in favour of the column's next.
  while (!group.empty()) {
    const CardSolvableItem item = group.front();
    group.erase(group.begin());
    auto found = std::find_if(deck.begin(), deck.end(),
                              [&](const CardBase* c) { return c->suit == item.suit && c->rank == item.rank; });
    if (found != deck.end()) {
      CardBase* card = *found;
      deck.erase(found);
      return card;
    }
    engine::LogWarning("DealCardsAni: a deal line names a card already dealt; it is left out");
  }
  return nullptr;
}

engine::Routine DealCardsAni::DoDeal2() {
  int depth = 200;
  int pass = 0;
  bool dealt = true;
  // Ends with a pass that deals nothing: capacities 1, 2 and 3 deal 3, 2 and 1 cards, and the
  // fourth pass stops the loop.
  while (dealt) {
    ++pass;
    dealt = false;
    const engine::Vec3 stock = cardDeck->GetEmptyPosition(1).front();
    for (CardBase* card : deck) {
      // Depth only grows, so a dealt card lies above the waiting ones and above those dealt
      // earlier.
      card->SetDepth(depth++);
      card->SetPosition(stock);
    }
    if (pass <= kSoundPasses)
      if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(kDealSound);
    for (size_t i = 0; i < cardAnchorList.size(); ++i) {
      CardBase* card = NextCard(i);
      if (!card) continue;
      dealt = true;
      card->SetDepth(depth++);
      MoveCard(*cardAnchorList[i], *card);
      co_await engine::NextFrame{};
    }
    co_await engine::NextPhysicsStep{};
  }
  cardDeck->AddCards(deck);
  deck.clear();
  // The stock's AddCards does not ask for a layout, so it is requested here.
  cardDeck->SetRefresh();
  for (CardAnchor* column : cardAnchorList) {
    column->FlipTopCard(true);
    co_await engine::NextPhysicsStep{};
  }
  finish = true;
}
