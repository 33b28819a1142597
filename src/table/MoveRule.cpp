/*
 * Holds the piles in one list whose positions are their identities, and searches that list for a
 * pile that will take a card. Init fills it; the getters and the three searches all reach it
 * through GetSlot, which answers null for an index that is not there. The searches share FirstOf
 * and differ in which ranges they try and what they ask of a pile.
 */
#include "table/MoveRule.h"

#include "engine/core/Object.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

void MoveRule::Init(GameControl* ctrl, engine::Object* parent) {
  // The old pile objects go before the list is emptied, while their pointers are still at hand.
  for (CardSlot* slot : allCardSlot)
    if (slot) engine::Object::Destroy(&slot->object());
  allCardSlot.clear();
  // Indices 0 to 3 are the sites, 4 the placeholder, 5 the draw pile, 6 the deck and 7 to 13 the
  // columns; the index constants in the class must match.
  for (int index = 0; index <= 13; ++index) {
    CardSlot::Type kind = index <= 3    ? CardSlot::Type::site
                          : index == 4  ? CardSlot::Type::empty
                          : index == 5  ? CardSlot::Type::draw
                          : index == 6  ? CardSlot::Type::deck
                                        : CardSlot::Type::anchor;
    CardSlot* slot = CardSlot::Create(kind, parent);
    // A pile that could not be created still takes its entry, so the later piles keep their
    // indices.
    allCardSlot.push_back(slot);
    if (!slot) continue;
    slot->Init(ctrl, index);
    // Column 7 gets capacity 1 and column 13 gets 7.
    if (auto* column = dynamic_cast<CardAnchor*>(slot)) column->capacity = index - 6;
  }
}

CardSlot* MoveRule::GetSlot(int index) const {
  return index >= 0 && index < static_cast<int>(allCardSlot.size()) ? allCardSlot[index] : nullptr;
}

CardDraw* MoveRule::GetCardDraw() const { return dynamic_cast<CardDraw*>(GetSlot(drawIndex)); }
CardDeck* MoveRule::GetCardDeck() const { return dynamic_cast<CardDeck*>(GetSlot(deckIndex)); }

std::vector<CardSite*> MoveRule::GetCardSites() const {
  std::vector<CardSite*> out;
  // The result has four entries whatever happens; one is null where the pile is absent or of
  // another type.
  for (int i = 0; i < 4; ++i) out.push_back(dynamic_cast<CardSite*>(GetSlot(siteIndex + i)));
  return out;
}

std::vector<CardAnchor*> MoveRule::GetCardAnchor() const {
  std::vector<CardAnchor*> out;
  for (int i = 0; i < 7; ++i) out.push_back(dynamic_cast<CardAnchor*>(GetSlot(anchorIndex + i)));
  return out;
}

template <class Accepts>
CardSlot* MoveRule::FirstOf(int first, int last, const CardSlot* skip, Accepts accepts) const {
  // Ascending order decides ties: of several accepting piles, the lowest index wins.
  for (int i = first; i <= last; ++i) {
    CardSlot* slot = GetSlot(i);
    if (!slot || (skip && slot->EqualTo(*skip))) continue;
    if (accepts(*slot)) return slot;
  }
  return nullptr;
}

bool MoveRule::SmartMove(const std::vector<CardBase*>& cardList, const CardSlot& sourceSlot,
                         CardSlot*& targetSlot) const {
  if (cardList.empty()) return false;
  // Only the first card is tested against a pile; the rest of the group follows it.
  const CardBase& card = *cardList[0];
  auto accepts = [&](const CardSlot& slot) { return slot.CanDropCard(card); };
  CardSlot* found = nullptr;
  // A single card tries the sites before the columns; a larger group goes straight to the columns.
  if (cardList.size() == 1) found = FirstOf(siteIndex, siteIndex + 3, &sourceSlot, accepts);
  if (!found) found = FirstOf(anchorIndex, anchorIndex + 6, &sourceSlot, accepts);
  if (!found) return false;
  // `targetSlot` is written on success alone, so the caller's value survives a failed search.
  targetSlot = found;
  return true;
}

bool MoveRule::Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const {
  if (cardList.empty()) return false;
  const CardBase& card = *cardList[0];
  // Here the dragged card must also lie over the pile. If it overlaps two accepting columns, the
  // lower index gets it.
  auto accepts = [&](const CardSlot& slot) { return slot.IsOverlap(card) && slot.CanDropCard(card); };
  CardSlot* found = nullptr;
  if (cardList.size() == 1) found = FirstOf(siteIndex, siteIndex + 3, card.slot, accepts);
  if (!found) found = FirstOf(anchorIndex, anchorIndex + 6, card.slot, accepts);
  if (!found) return false;
  targetSlot = found;
  return true;
}

// Looks at the sites alone, with no fallback to the columns.
bool MoveRule::SmartMoveSite(const CardBase& card, const CardSlot& sourceSlot, CardSlot*& targetSlot) const {
  CardSlot* found =
      FirstOf(siteIndex, siteIndex + 3, &sourceSlot, [&](const CardSlot& slot) { return slot.CanDropCard(card); });
  if (!found) return false;
  targetSlot = found;
  return true;
}
