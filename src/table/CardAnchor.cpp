/*
 * Lays out one tableau column and decides which card may land on it. Refresh has Refactory choose
 * the face-up spacing, then places the cards from the anchor downwards. GetEmptyPosition reuses
 * that spacing to say where arriving cards will lie, so it depends on the last Refactory run.
 */
#include "table/CardAnchor.h"

#include "control/GameControl.h"
#include "table/CardBase.h"

void CardAnchor::Init(GameControl* ctrl, int index) {
  CardSlot::Init(ctrl, index);
  flipCardSpace = defaultflipCardSpace;
  unflipCardSpace = 15;
  type = "CardAnchor_" + std::to_string(index);
}

bool CardAnchor::CanDropCard(const CardBase& card) const {
  const CardBase* top = GetTopCard();
  // An empty column takes only a king; otherwise a red 6 fits on a black 7, since 7 - 6 = 1.
  if (!top) return card.rank == 13;
  return top->rank - card.rank == 1 && !top->IsSameColor(card);
}

void CardAnchor::FlipTopCard(bool flip) {
  CardBase* top = GetTopCard();
  if (!top || top->flip == flip) return;
  top->Flip(flip, true);
  top->clickable = flip;
}

void CardAnchor::Refactory() {
  float h = cardStack.empty() ? 0.f : static_cast<float>(cardStack.front()->height());
  int faceUp = 0;
  for (const CardBase* card : cardStack) {
    if (card->flip) {
      ++faceUp;
      h += defaultflipCardSpace;
    } else {
      h += unflipCardSpace;
    }
  }
  // The room the column has on the screen now: from its first card's top edge down to the
  // bottom bar.
  const float top = cardStack.empty() ? parentPosition.y : parentPosition.y + cardStack.front()->height() / 2.f;
  const float limit = top - GameControl::TableBottom();
  // With a 128-high card, 6 cards face down and 8 face up, h is 128 + 90 + 400 = 618; a limit of
  // 548 takes 70 / 7 = 10 off each gap, leaving 40. Requiring two face-up cards avoids dividing by
  // zero.
  flipCardSpace = h > limit && faceUp >= 2 ? defaultflipCardSpace - (h - limit) / (faceUp - 1) : defaultflipCardSpace;
}

void CardAnchor::Refresh() {
  Refactory();
  float y = parentPosition.y;
  float gap = 0;
  for (int i = 0; i < Count(); ++i) {
    CardBase* card = cardStack[i];
    y -= gap;
    card->SetPosition({parentPosition.x, y, parentPosition.z});
    // The gap below a card depends on that card's own side, so the first card sits exactly on the
    // anchor.
    gap = card->flip ? flipCardSpace : unflipCardSpace;
    card->SetDepth(200 + i);
    if (card->flip) card->clickable = true;
  }
}

std::vector<engine::Vec3> CardAnchor::GetEmptyPosition(int num) const {
  std::vector<engine::Vec3> out;
  if (num <= 0) return out;
  const CardBase* top = GetTopCard();
  engine::Vec3 place = top ? top->GetPosition() : parentPosition;
  // On an empty column the first place is the anchor itself.
  if (top) place.y -= top->flip ? flipCardSpace : unflipCardSpace;
  for (int i = 0; i < num; ++i) {
    out.push_back(place);
    place.y -= flipCardSpace;
  }
  return out;
}

engine::Vec3 CardAnchor::GetDealPosition() const {
  // Treats the cards already there as face down: with three of them the next lands 45 below the
  // anchor.
  return {parentPosition.x, parentPosition.y - Count() * unflipCardSpace, parentPosition.z};
}

bool CardAnchor::HaveUnflipCard() const {
  for (const CardBase* card : cardStack)
    if (!card->flip) return true;
  return false;
}

std::vector<CardBase*> CardAnchor::GetFlippedCards() const {
  std::vector<CardBase*> out;
  for (CardBase* card : cardStack)
    if (card->flip) out.push_back(card);
  return out;
}
