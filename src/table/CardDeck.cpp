/*
 * Runs the stock: cards leave from the front of the list for the waste, and the waste comes back
 * here once the stock is empty. A draw is cut from the list, handed to the waste and recorded, so
 * that undo can bring it back through OnReverseMove. Layout waits for needRefresh, which the
 * inherited OnFrame acts on.
 */
#include "table/CardDeck.h"

#include <algorithm>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/SoundManager.h"
#include "table/CardBase.h"
#include "table/CardDraw.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

void CardDeck::Init(GameControl* ctrl, int index) {
  CardSlot::Init(ctrl, index);
  type = "CardDeck";
}

CardBase* CardDeck::GetTopCard() const { return cardStack.empty() ? nullptr : cardStack.front(); }

void CardDeck::AddCards(const std::vector<CardBase*>& cards) {
  for (CardBase* card : cards) {
    card->slot = this;
    card->Flip(false, false);
    card->clickable = false;
    cardStack.push_back(card);
  }
}

void CardDeck::Refresh() {
  for (CardBase* card : cardStack) {
    card->SetPosition(parentPosition);
    card->SetDepth(baseDepth);
    card->clickable = false;
    card->HideShadows();
  }
  if (CardBase* top = GetTopCard()) {
    top->SetDepth(baseDepth + 1);
    top->clickable = true;
    top->Flip(false, false);
  }
}

// The stock does not fan, so every position is the same spot. Clamping at 0 keeps a negative count
// from turning into a huge vector size.
std::vector<engine::Vec3> CardDeck::GetEmptyPosition(int num) const {
  return std::vector<engine::Vec3>(std::max(0, num), parentPosition);
}

bool CardDeck::OnTapCard(CardBase&) {
  if (cardStack.empty()) return false;
  // The last draw may be short: with 2 cards left and cardMode 3, n is 2 and the three-card sound
  // plays.
  const int n = std::min(Count(), GameSetting::Instance()->cardMode);
  if (n <= 0) return false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(n == 1 ? "draw_card1-wav" : "draw_card3-wav");
  std::vector<CardBase*> cards(cardStack.begin(), cardStack.begin() + n);
  cardStack.erase(cardStack.begin(), cardStack.begin() + n);
  MoveRule::Instance()->GetCardDraw()->SmartMove(cards, *this);
  // Recorded as from 6 (stock) to 5 (waste); undo passes the recorded from number to
  // MoveRule::GetSlot to find the pile that gets the cards back.
  MoveHistory::Instance()->Add(Move::CreateMove(6, 5, n, false, 0, true));
  if (gameCtrl) gameCtrl->CheckGamePoint();
  needRefresh = true;
  return false;
}

void CardDeck::OnPress(bool state) {
  if (state || !cardStack.empty()) return;
  MoveRule::Instance()->GetCardDraw()->RecycleCards();
  needRefresh = true;
}

void CardDeck::OnReverseMove(std::vector<CardBase*> cards, bool flip) {
  moveCtrl->SmartMove(cards, RefreshWhenArrived());
  for (CardBase* card : cards) {
    card->slot = this;
    // Each card goes in front of the one before, so the list must arrive reversed: a draw of A B C
    // comes back as C B A and leaves A on top again.
    cardStack.insert(cardStack.begin(), card);
  }
  if (gameCtrl) gameCtrl->CheckGamePoint();
}
