/*
 * Holds the behaviour the piles share: list handling, taps, drags, drops, undo and saved state. A
 * tap or drag gathers the chosen card and those above it, while the group stays in this pile's
 * list until MoveRule accepts a target. An accepted move adds the cards to the target, pops them
 * here, turns a bared face-down card and records the step in MoveHistory. A refused one only
 * shakes the cards or sends them home. Flights run through moveCtrl, and layouts are requested by
 * needRefresh and done in OnFrame, so Init must come first to create the controller.
 */
#include "table/CardSlot.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "control/GameControl.h"
#include "control/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "table/CardBase.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/Suit.h"

namespace {
const char* TemplateOf(CardSlot::Type type) {
  switch (type) {
    case CardSlot::Type::empty: return "Prefabs/CardSlot";
    case CardSlot::Type::deck: return "Prefabs/CardDeck";
    case CardSlot::Type::draw: return "Prefabs/CardDraw";
    case CardSlot::Type::site: return "Prefabs/CardSite";
    case CardSlot::Type::anchor: return "Prefabs/CardAnchor";
  }
  return nullptr;
}

void PlaySound(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}
}  // namespace

CardSlot* CardSlot::Create(Type type, engine::Object* parent) {
  const char* path = TemplateOf(type);
  return path ? engine::Prefabs::Instantiate<CardSlot>(path, parent) : nullptr;
}

bool CardSlot::Contains(const CardBase& card) const {
  return std::find(cardStack.begin(), cardStack.end(), &card) != cardStack.end();
}

// The cards keep their pile order: taking 2 from A B C D returns C D. Their slot pointers are left
// as they were, and AddCards on the receiving pile sets them.
std::vector<CardBase*> CardSlot::PopCards(int num) {
  if (num < 0 || num > Count()) return {};
  std::vector<CardBase*> cards(cardStack.end() - num, cardStack.end());
  cardStack.resize(cardStack.size() - num);
  return cards;
}

void CardSlot::ResetCards(const std::vector<CardBase*>& cards) {
  for (CardBase* card : cards) card->StopShaking();
}

void CardSlot::PlayShakingAni(std::vector<CardBase*> cards) {
  // The group is a parameter and not a capture, because a coroutine keeps its parameters in its
  // frame while captures would die with the temporary lambda.
  StartRoutine([](std::vector<CardBase*> group) -> engine::Routine {
    for (CardBase* card : group) card->ShakeCard();
    co_await engine::NextFrame{};
  }(std::move(cards)));
}

// Derived piles call this first and then set their own type, since the base sets all the common
// fields.
void CardSlot::Init(GameControl* ctrl, int index) {
  type = "CardSlot";
  placeCardSound = "place_card-wav";
  dropCardSound = "place_card-wav";
  gameCtrl = ctrl;
  anchorIndex = index;
  moveCtrl = std::make_unique<MoveCardCtrl>(this);
}

std::string CardSlot::ToJsonString() const {
  CardSlotData data{anchorIndex, {}};
  for (const CardBase* card : cardStack) data.cards.push_back(card->ToCardData());
  return engine::ToJsonText(data);
}

bool CardSlot::FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) {
  auto reject = [this](const std::string& why) {
    engine::LogWarning(fmt::format("{}: stored pile rejected, {}; the pile stays empty", type, why));
    return false;
  };
  if (data.empty()) return reject("the record is empty");
  auto record = engine::FromJsonText<CardSlotData>(data);
  if (!record) return reject("the record does not parse");
  // Cards are gathered here and touched only after the whole record has passed, so a rejection
  // halfway leaves pile and cards as they were.
  std::vector<CardBase*> cards;
  std::set<std::pair<int, int>> named;
  for (const CardData& stored : record->cards) {
    if (!named.insert({stored.suit, stored.rank}).second)
      return reject(fmt::format("card {}-{} is named twice", stored.suit, stored.rank));
    auto found = std::find_if(deck.begin(), deck.end(), [&](const CardBase* c) {
      return static_cast<int>(c->suit) == stored.suit && c->rank == stored.rank;
    });
    if (found == deck.end()) return reject(fmt::format("card {}-{} is not in the deck", stored.suit, stored.rank));
    CardBase* card = *found;
    // The slot pointer alone is no proof, as it can outlive a card's stay in a pile; the card
    // counts as taken only if that pile still lists it.
    if (card->slot && card->slot != this && card->slot->Contains(*card))
      return reject(fmt::format("{} is already in {}", card->ToString(), card->slot->type));
    cards.push_back(card);
  }
  // The stored facing is applied before AddCards, because the stock and the waste override that
  // method and set their own facing there.
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->Flip(record->cards[i].flip, false);
  AddCards(cards);
  needRefresh = true;
  return true;
}

void CardSlot::SetParent(engine::Object* parent) {
  object().SetParent(parent);
  object().localScale = {1, 1, 1};
  object().localPosition = {};
  // Cards are laid out around this cached position, so moving the parent later has no effect on
  // them until SetParent runs again.
  parentPosition = parent ? parent->localPosition : engine::Vec3{};
  needRefresh = true;
}

void CardSlot::AddCards(const std::vector<CardBase*>& cards) {
  for (CardBase* card : cards) {
    card->slot = this;
    cardStack.push_back(card);
  }
}

void CardSlot::Refresh() {
  for (int i = 0; i < Count(); ++i) {
    cardStack[i]->SetPosition(parentPosition);
    cardStack[i]->state = CardBase::State::ide;
    cardStack[i]->SetDepth(baseDepth + i);
  }
}

CardBase* CardSlot::GetTopCard() const { return cardStack.empty() ? nullptr : cardStack.back(); }

// Returns element 0, the bottom card of an ordinary pile. For the stock, which keeps its top in
// front, it is the same card as GetTopCard.
CardBase* CardSlot::GetLastCard() const { return cardStack.empty() ? nullptr : cardStack.front(); }

void CardSlot::OnDenySmartMove(const std::vector<CardBase*>& cards) {
  PlaySound("card_error-wav");
  PlayShakingAni(cards);
}

void CardSlot::OnReverseMove(std::vector<CardBase*> cards, bool flip) {
  // The move being undone had turned this pile's top card up, so it is turned back while it is
  // still the top, before the returning cards cover it.
  if (flip) FlipTopCard(false);
  moveCtrl->SmartMove(cards, RefreshWhenArrived());
  AddCards(cards);
  if (gameCtrl) gameCtrl->CheckGamePoint();
}

// Runs on the pile that received the move: it pops move.count cards and hands them to the pile
// they came from. If fewer cards are left, PopCards gives none and an empty list is passed on.
void CardSlot::ReverseMove(const Move& move) {
  std::vector<CardBase*> cards = PopCards(move.count);
  if (move.reverse) std::reverse(cards.begin(), cards.end());
  if (CardSlot* from = MoveRule::Instance()->GetSlot(move.from)) from->OnReverseMove(cards, move.flip);
  needRefresh = true;
}

void CardSlot::SmartMove(const std::vector<CardBase*>& cards, CardSlot& source) {
  moveCtrl->SmartMove(cards, RefreshWhenArrived());
  AddCards(cards);
}

void CardSlot::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot& target) {
  const int count = static_cast<int>(cards.size());
  target.SmartMove(cards, target);
  // Relies on the moved cards being the tail of this pile. From a column of 5, moving the last 2
  // leaves card 3 as top; if it lies face down it is turned up and flip is recorded, so undo can
  // turn it back.
  PopCards(count);
  bool flip = false;
  if (CardBase* top = GetTopCard(); top && !top->flip) {
    FlipTopCard(true);
    flip = true;
  }
  MoveHistory::Instance()->Add(Move::CreateMove(anchorIndex, target.anchorIndex, count, flip, 0, false));
  needRefresh = true;
}

void CardSlot::CheckGameAfterMove() {
  if (gameCtrl && !gameCtrl->CheckGameWin()) gameCtrl->CheckGamePoint();
}

bool CardSlot::OnTapCard(CardBase& card) {
  if (!card.flip) return false;
  // The cards are copied, not removed, so a refused tap has nothing to put back.
  std::vector<CardBase*> group = PopTapCards(card, false);
  ResetCards(group);
  if (group.empty()) return false;
  CardSlot* target = nullptr;
  if (MoveRule::Instance()->SmartMove(group, *this, target)) {
    OnPrepareSmartMove(group, *target);
    PlaySound(placeCardSound);
    CheckGameAfterMove();
  } else {
    OnDenySmartMove(group);
  }
  return false;
}

void CardSlot::OnDragCard(CardBase& card) {
  // A drag may start from rest or from a shake, which ResetCards then stops; a card in some other
  // state, such as one already dragged, is left alone.
  if (!card.clickable || (card.state != CardBase::State::ide && card.state != CardBase::State::shake)) return;
  std::vector<CardBase*> group = PopTapCards(card, false);
  ResetCards(group);
  if (group.empty()) return;
  moveCtrl->Set(group);
  moveCtrl->SetState(MoveCardCtrl::State::normal_move);
  card.state = CardBase::State::drag;
}

void CardSlot::OnDraging(CardBase& card, engine::Vec3 delta) { moveCtrl->Move(delta); }

void CardSlot::DropCard(const std::vector<CardBase*>& cardList) {
  AddCards(cardList);
  needRefresh = true;
}

bool CardSlot::OnDropCard(CardBase& card) {
  // The held cards are still the tail of cardStack, so PopCards below removes exactly this group
  // once the target has taken it.
  std::vector<CardBase*> group = moveCtrl->cardList;
  for (CardBase* c : group) c->state = CardBase::State::ide;
  CardSlot* target = nullptr;
  if (MoveRule::Instance()->Release(group, target)) {
    const int count = static_cast<int>(group.size());
    target->DropCard(group);
    PopCards(count);
    PlaySound(dropCardSound);
    // Recorded with flip false and corrected through the reference once the bared card has been
    // turned, so undo knows to turn it back.
    Move& recorded = MoveHistory::Instance()->Add(Move::CreateMove(anchorIndex, target->anchorIndex, count, false, 0, false));
    if (CardBase* top = GetTopCard(); top && !top->flip) {
      FlipTopCard(true);
      recorded.flip = true;
    }
    moveCtrl->SetState(MoveCardCtrl::State::none);
    CheckGameAfterMove();
    needRefresh = true;
    return true;
  }
  // The list was never changed, so only the cards' positions have to be restored.
  moveCtrl->ReverseMove(RefreshWhenArrived());
  return false;
}

// Compares the card with the pile's top card, or with the pile's own spot when it is empty. Both
// limits are strict: an offset of 59 by 109 overlaps, one of 60 by 0 does not.
bool CardSlot::IsOverlap(const CardBase& card) const {
  const CardBase* top = GetTopCard();
  const engine::Vec3 ref = top ? top->GetPosition() : parentPosition;
  const engine::Vec3 at = card.GetPosition();
  return std::abs(at.x - ref.x) < 60 && std::abs(at.y - ref.y) < 110;
}

// Finds places for num more cards below those already held, so it must be asked before they are
// added. With spacings of 30 face up and 10 face down, two hidden cards and one open card give 10
// + 10 + 30, so the first new card lies 50 below the pile's position and the next one 80.
std::vector<engine::Vec3> CardSlot::GetEmptyPosition(int num) const {
  std::vector<engine::Vec3> out;
  if (num <= 0) return out;
  engine::Vec3 place = parentPosition;
  for (int i = 0; i + 1 < Count(); ++i) place.y -= cardStack[i]->flip ? flipCardSpace : unflipCardSpace;
  if (const CardBase* top = GetTopCard()) place.y -= top->flip ? flipCardSpace : unflipCardSpace;
  for (int i = 0; i < num; ++i) {
    out.push_back(place);
    place.y -= flipCardSpace;
  }
  return out;
}

CardBase* CardSlot::PopTopCard(bool remove) {
  CardBase* top = GetTopCard();
  if (top && remove) cardStack.pop_back();
  return top;
}

// Takes the card and everything after it in the list: tapping C in A B C D gives C D. A card that
// is not in this pile gives an empty group, which callers treat as nothing to do.
std::vector<CardBase*> CardSlot::PopTapCards(CardBase& card, bool removeCard) {
  auto at = std::find(cardStack.begin(), cardStack.end(), &card);
  if (at == cardStack.end()) return {};
  std::vector<CardBase*> group(at, cardStack.end());
  if (removeCard) cardStack.erase(at, cardStack.end());
  return group;
}

void CardSlot::OnFrame() {
  if (needRefresh) {
    Refresh();
    // Cleared after the layout, so several requests before a frame cost one Refresh, and a request
    // raised inside Refresh itself is dropped.
    needRefresh = false;
  }
  if (moveCtrl) moveCtrl->OnUpdate();
}
