#pragma once

#include <array>

#include "table/CardSlot.h"

class ScaleParticles;

// A foundation: one suit from ace to king on one spot, with a burst for every card that lands.
class CardSite : public CardSlot {
 public:
  std::array<engine::Object*, 4> particleList{};  // by suit value
  ScaleParticles* sp = nullptr;

  void Init(GameControl* ctrl, int index) override;
  bool CanDropCard(const CardBase& card) const override;
  void DropCard(const std::vector<CardBase*>& cardList) override;
  void SmartMove(const std::vector<CardBase*>& cards, CardSlot& source) override;
  std::vector<engine::Vec3> GetEmptyPosition(int num) const override;
  void Refresh() override;
  void PlayOnSiteAnimation(int suit) override;

 private:
  engine::Routine DoPlayOnSiteAnimation(int suit);
};
