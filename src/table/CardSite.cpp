/*
 * Runs a foundation pile, which builds up one suit from the ace on a single spot. Cards arrive
 * either by a drop, which starts the burst at once, or by a flight, which starts it on arrival.
 * Both ways add the cards to the list immediately and leave the layout to Refresh.
 */
#include "table/CardSite.h"

#include <algorithm>

#include "control/SoundManager.h"
#include "engine/ui/ParticleSystem.h"
#include "table/CardBase.h"
#include "table/ScaleParticles.h"

void CardSite::Init(GameControl* ctrl, int index) {
  CardSlot::Init(ctrl, index);
  type = "CardSite_" + std::to_string(index);
}

// An empty pile takes any ace, which thereby fixes the suit; after that only the next rank fits,
// so a five of hearts on top accepts just the six of hearts.
bool CardSite::CanDropCard(const CardBase& card) const {
  const CardBase* top = GetTopCard();
  if (!top) return card.rank == 1;
  return top->suit == card.suit && card.rank == top->rank + 1;
}

void CardSite::DropCard(const std::vector<CardBase*>& cardList) {
  AddCards(cardList);
  needRefresh = true;
  if (!cardList.empty()) PlayOnSiteAnimation(static_cast<int>(cardList[0]->suit));
}

void CardSite::SmartMove(const std::vector<CardBase*>& cards, CardSlot&) {
  // The suit is read now and captured by value, because the callback runs on arrival, when the
  // caller's card list may be gone.
  const int suit = cards.empty() ? 0 : static_cast<int>(cards[0]->suit);
  moveCtrl->SmartMove(cards, [this, suit](MoveCardCtrl::State) {
    needRefresh = true;
    PlayOnSiteAnimation(suit);
  });
  AddCards(cards);
}

std::vector<engine::Vec3> CardSite::GetEmptyPosition(int num) const {
  return std::vector<engine::Vec3>(std::max(0, num), parentPosition);
}

void CardSite::Refresh() {
  for (int i = 0; i < Count(); ++i) {
    CardBase* card = cardStack[i];
    card->SetPosition(parentPosition);
    card->state = CardBase::State::ide;
    card->SetDepth(200 + i);
    card->HideShadows();
  }
  if (CardBase* top = GetTopCard()) {
    top->Flip(true, false);
    top->clickable = true;
  }
}

void CardSite::PlayOnSiteAnimation(int suit) {
  // The suit indexes the four entries of particleList, so anything outside 0 to 3 must stop here.
  if (suit < 0 || suit > 3) return;
  if (sp) sp->UpdateScale();
  StartRoutine(DoPlayOnSiteAnimation(suit));
}

engine::Routine CardSite::DoPlayOnSiteAnimation(int suit) {
  if (engine::Object* effect = particleList[suit]) {
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  // The sound follows the start of the burst by 0.2 seconds.
  co_await engine::Seconds{0.2};
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("cardbacksite-wav");
  co_await engine::Seconds{0.6};
}
