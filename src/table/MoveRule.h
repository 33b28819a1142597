#pragma once

#include <vector>

#include "platform/Singleton.h"

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class GameControl;

namespace engine {
class Object;
}

// The pile registry and the rules of where a card may go.
class MoveRule : public platform::Singleton<MoveRule> {
 public:
  std::vector<CardSlot*> allCardSlot;
  static constexpr int siteIndex = 0;
  static constexpr int drawIndex = 5;
  static constexpr int deckIndex = 6;
  static constexpr int anchorIndex = 7;

  // Builds the thirteen piles and the placeholder afresh, under `parent`.
  void Init(GameControl* ctrl, engine::Object* parent);
  CardSlot* GetSlot(int index) const;
  CardDraw* GetCardDraw() const;
  CardDeck* GetCardDeck() const;
  std::vector<CardSite*> GetCardSites() const;
  std::vector<CardAnchor*> GetCardAnchor() const;

  bool SmartMove(const std::vector<CardBase*>& cardList, const CardSlot& sourceSlot, CardSlot*& targetSlot) const;
  bool Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const;
  bool SmartMoveSite(const CardBase& card, const CardSlot& sourceSlot, CardSlot*& targetSlot) const;

 private:
  // The first pile of [first, last] other than `skip` that passes `accepts`.
  template <class Accepts>
  CardSlot* FirstOf(int first, int last, const CardSlot* skip, Accepts accepts) const;
};
