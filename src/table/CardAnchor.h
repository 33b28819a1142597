#pragma once

#include "table/CardSlot.h"

// A tableau column: face-down cards close together, face-up cards further apart, squeezed so a
// long column ends above the bottom bar on any screen.
class CardAnchor : public CardSlot {
 public:
  static constexpr float defaultflipCardSpace = 50.0f;
  int capacity = 0;

  void Init(GameControl* ctrl, int index) override;
  bool CanDropCard(const CardBase& card) const override;
  void FlipTopCard(bool flip) override;
  void Refresh() override;
  void Refactory();
  std::vector<engine::Vec3> GetEmptyPosition(int num) const override;
  engine::Vec3 GetDealPosition() const;
  bool HaveUnflipCard() const;
  std::vector<CardBase*> GetFlippedCards() const;
};
