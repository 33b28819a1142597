/*
 * Runs the waste, whose last card is the top and the one that can be played. Two controllers share
 * the work: moveCtrl flies arriving cards in, while stackMove slides the top two cards already
 * lying here. Before cards arrive the fan collapses to make room; after cards leave it expands
 * into the fixed slots. Refresh is the instant layout that settles positions, depths and
 * clickability once a slide or flight has arrived.
 */
#include "table/CardDraw.h"

#include "control/GameControl.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

void CardDraw::Init(GameControl* ctrl, int index) {
  CardSlot::Init(ctrl, index);
  type = "CardDraw";
  stackMove = std::make_unique<MoveCardCtrl>(this);
  PlaceSlots();
  baseDepth = 100;
}

// The slots are derived from parentPosition, so they must be worked out again whenever that
// changes, as SetParent does. With the parent at x 0 they lie at -70, -35 and 0.
void CardDraw::PlaceSlots() {
  leftSlot = parentPosition - engine::Vec3{70, 0, 0};
  centerSlot = parentPosition - engine::Vec3{35, 0, 0};
  rightSlot = parentPosition;
}

void CardDraw::SetParent(engine::Object* parent) {
  CardSlot::SetParent(parent);
  PlaceSlots();
  needRefresh = true;
}

void CardDraw::OnFrame() {
  // A layout that is due runs before both controllers, so the positions they set in this frame
  // stand.
  if (needRefresh) {
    Refresh();
    needRefresh = false;
  }
  if (moveCtrl) moveCtrl->OnUpdate();
  if (stackMove) stackMove->OnUpdate();
}

void CardDraw::AddCards(const std::vector<CardBase*>& cards) {
  for (CardBase* card : cards) {
    card->Flip(true, false);
    card->slot = this;
    // An arriving card cannot be picked until Refresh or CloseFanBySliding marks the new top.
    card->clickable = false;
    cardStack.push_back(card);
  }
}

void CardDraw::Refresh() {
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    CardBase* card = cardStack[i];
    card->SetDepth(baseDepth + i);
    // Only cards buried under the visible three lose their shadows: with 5 cards these are 0 and
    // 1, while card 2 keeps its shadow as the left card of the fan.
    if (count > 3 && i < count - 3) card->HideShadows();
    card->SetPosition(leftSlot);
  }
  if (count == 1) {
    cardStack[0]->SetPosition(rightSlot);
  } else if (count > 1) {
    cardStack[count - 2]->SetPosition(centerSlot);
    cardStack[count - 1]->SetPosition(rightSlot);
  }
  MakeOnlyTopClickable();
  // Turning an already face-up bottom card again would bring back the shadow hidden above.
  if (count > 0 && !cardStack[0]->flip) cardStack[0]->Flip(true, false);
}

// Gives the fan places for num cards in list order, the last on the right: 4 cards get left, left,
// centre, right, and a single card gets the right slot.
std::vector<engine::Vec3> CardDraw::GetEmptyPosition(int num) const {
  std::vector<engine::Vec3> out;
  if (num <= 0) return out;
  for (int i = 0; i < num - 2; ++i) out.push_back(leftSlot);
  if (num >= 2) out.push_back(centerSlot);
  out.push_back(rightSlot);
  return out;
}

void CardDraw::SmartMove(const std::vector<CardBase*>& cards, CardSlot& source) {
  // Collapse first: it takes the last two entries of cardStack as the old fan, and the base
  // SmartMove appends the new cards there.
  CollapseCards(static_cast<int>(cards.size()));
  CardSlot::SmartMove(cards, source);
  for (CardBase* card : cards) card->Flip(true, false);
}

// Slides the old top two left from where they stand to make room for num new cards. For one new
// card the top goes from 0 to -35 and the second from -35 to -70; for two or more both end at -70,
// leaving centre and right free.
void CardDraw::CollapseCards(int num) {
  std::vector<CardBase*> cards;
  std::vector<engine::Vec3> positions;
  const int count = Count();
  if (count >= 1) {
    CardBase* top = cardStack[count - 1];
    cards.push_back(top);
    positions.push_back(top->GetPosition() - engine::Vec3{num < 2 ? 35.f : 70.f, 0, 0});
  }
  if (count >= 2) {
    CardBase* second = cardStack[count - 2];
    cards.push_back(second);
    positions.push_back(second->GetPosition() - engine::Vec3{35, 0, 0});
  }
  stackMove->MoveCards(cards, positions, RefreshWhenArrived());
}

// The reverse of CollapseCards, but aimed at the fixed slots rather than at offsets, so it gives
// the right result from any starting position.
void CardDraw::ExpandCards(int) {
  if (cardStack.empty()) return;
  std::vector<CardBase*> cards;
  std::vector<engine::Vec3> positions;
  const int count = Count();
  if (count >= 1) {
    cards.push_back(cardStack[count - 1]);
    positions.push_back(rightSlot);
  }
  if (count >= 2) {
    cards.push_back(cardStack[count - 2]);
    positions.push_back(centerSlot);
  }
  stackMove->MoveCards(cards, positions, RefreshWhenArrived());
}

bool CardDraw::OnTapCard(CardBase& card) {
  // While drawn cards are still flying in, the former top may still be marked clickable, so the
  // tap is checked against the list itself.
  if (&card == GetTopCard()) CardSlot::OnTapCard(card);
  return false;
}

// The base version has already popped the cards, so the slide works on those that remain.
void CardDraw::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot& target) {
  CardSlot::OnPrepareSmartMove(cards, target);
  CloseFanBySliding();
}

bool CardDraw::OnDropCard(CardBase& card) {
  if (CardSlot::OnDropCard(card)) {
    CloseFanBySliding();
    return true;
  }
  // A refused card glides home; laying the fan out now would snap it there in one frame.
  return false;
}

void CardDraw::OnReverseMove(std::vector<CardBase*> cards, bool flip) {
  const int count = static_cast<int>(cards.size());
  // As in SmartMove, the fan must collapse before AddCards changes which cards are the last two.
  CollapseCards(count);
  moveCtrl->SmartMove(cards, RefreshWhenArrived());
  AddCards(cards);
  if (gameCtrl) gameCtrl->CheckGamePoint();
}

void CardDraw::ReverseMove(const Move& move) {
  CardSlot::ReverseMove(move);
  CloseFanBySliding();
}

void CardDraw::CloseFanBySliding() {
  // The slide's arrival lays the waste out; a layout now would snap the fan shut in one frame.
  needRefresh = false;
  ExpandCards(0);
  // The cancelled layout would have done this, and the newly bared card should be playable during
  // the slide.
  MakeOnlyTopClickable();
}

void CardDraw::MakeOnlyTopClickable() {
  for (size_t i = 0; i < cardStack.size(); ++i) cardStack[i]->clickable = i + 1 == cardStack.size();
}

bool CardDraw::FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) {
  if (!CardSlot::FromJsonString(data, deck)) return false;
  // Puts the cards in their slots at once; depths, shadows and clickability follow with the
  // refresh the base version has requested.
  for (CardBase* card : cardStack) card->SetPosition(leftSlot);
  const int count = Count();
  if (count >= 1) cardStack[count - 1]->SetPosition(rightSlot);
  if (count >= 2) cardStack[count - 2]->SetPosition(centerSlot);
  return true;
}

void CardDraw::RecycleCards() {
  if (Count() < 2) return;
  const int count = Count();
  // The bottom card, which was drawn first, goes in first and becomes the stock's top, so the next
  // round draws in the same order. The list is passed by reference and must be cleared only after
  // this call.
  MoveRule::Instance()->GetCardDeck()->AddCards(cardStack);
  MoveHistory::Instance()->Add(Move::CreateMove(5, 6, count, false, 0, false));
  cardStack.clear();
  needRefresh = true;
}
