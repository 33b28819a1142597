#pragma once

#include "table/CardSlot.h"

// The waste: a fan of at most three positions, top card on the right; only the top card plays.
class CardDraw : public CardSlot {
 public:
  std::unique_ptr<MoveCardCtrl> stackMove;
  engine::Vec3 leftSlot;
  engine::Vec3 centerSlot;
  engine::Vec3 rightSlot;

  void Init(GameControl* ctrl, int index) override;
  void SetParent(engine::Object* parent) override;
  void AddCards(const std::vector<CardBase*>& cards) override;
  void Refresh() override;
  std::vector<engine::Vec3> GetEmptyPosition(int num) const override;
  void SmartMove(const std::vector<CardBase*>& cards, CardSlot& source) override;
  void CollapseCards(int num);
  void ExpandCards(int num);
  bool OnTapCard(CardBase& card) override;
  void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot& target) override;
  bool OnDropCard(CardBase& card) override;
  void OnReverseMove(std::vector<CardBase*> cards, bool flip) override;
  void ReverseMove(const Move& move) override;
  bool FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) override;
  void RecycleCards();
  // After a card left or went back to the stock: the fan closes up in a slide.
  void CloseFanBySliding();

 protected:
  void OnFrame() override;

 private:
  void PlaceSlots();
  void MakeOnlyTopClickable();
};
