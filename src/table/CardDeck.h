#pragma once

#include "table/CardSlot.h"

// The stock. Its list is top first: element 0 is the next card to turn.
class CardDeck : public CardSlot {
 public:
  void Init(GameControl* ctrl, int index) override;
  CardBase* GetTopCard() const override;
  void AddCards(const std::vector<CardBase*>& cards) override;
  void Refresh() override;
  std::vector<engine::Vec3> GetEmptyPosition(int num) const override;
  bool OnTapCard(CardBase& card) override;
  // A press on the stock's own area: releasing it on the empty stock turns the waste back.
  void OnPress(bool state);
  void OnDragCard(CardBase& card) override {}
  void OnDraging(CardBase& card, engine::Vec3 delta) override {}
  bool OnDropCard(CardBase& card) override { return false; }
  void OnReverseMove(std::vector<CardBase*> cards, bool flip) override;
};
