#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "table/Move.h"
#include "table/MoveCardCtrl.h"

class CardBase;
class GameControl;

// A pile: an ordered list of cards that it lays out, and the moves the player makes from it.
// The stock, the waste, the foundations and the columns specialise it.
class CardSlot : public engine::Component {
 public:
  enum class Type : int32_t { empty = 0, deck = 1, draw = 2, site = 3, anchor = 4 };

  float flipCardSpace = 0;
  float unflipCardSpace = 0;
  std::string type;
  int anchorIndex = 0;
  std::vector<CardBase*> cardStack;
  bool needRefresh = false;
  std::unique_ptr<MoveCardCtrl> moveCtrl;
  int baseDepth = 200;
  GameControl* gameCtrl = nullptr;
  engine::Vec3 parentPosition;
  std::string placeCardSound = "place_card-wav";
  std::string dropCardSound = "place_card-wav";

  // The new pile's component, built from the kind's template under `parent`; null for an
  // unknown kind.
  static CardSlot* Create(Type type, engine::Object* parent);

  engine::Vec3 GetPosition() const { return parentPosition; }
  void SetRefresh() { needRefresh = true; }
  bool EqualTo(const CardSlot& other) const { return anchorIndex == other.anchorIndex; }
  int Count() const { return static_cast<int>(cardStack.size()); }
  void Clear() { cardStack.clear(); }
  bool Contains(const CardBase& card) const;
  // The last `num` cards, removed; empty (and nothing changed) when the pile holds fewer.
  std::vector<CardBase*> PopCards(int num);
  void ResetCards(const std::vector<CardBase*>& cards);
  void PlayShakingAni(std::vector<CardBase*> cards);

  virtual void Init(GameControl* ctrl, int index);
  std::string ToJsonString() const;
  // Fills the (empty) pile from a stored record; a record that does not parse or that names a
  // card twice, a card not in `deck`, or a card another pile holds is rejected whole.
  virtual bool FromJsonString(const std::string& data, const std::vector<CardBase*>& deck);
  virtual void SetParent(engine::Object* parent);
  virtual void AddCards(const std::vector<CardBase*>& cards);
  virtual void Refresh();
  virtual CardBase* GetTopCard() const;
  CardBase* GetLastCard() const;
  virtual void FlipTopCard(bool flip) {}
  void OnDenySmartMove(const std::vector<CardBase*>& cards);
  virtual void OnReverseMove(std::vector<CardBase*> cards, bool flip);
  virtual void ReverseMove(const Move& move);
  virtual void SmartMove(const std::vector<CardBase*>& cards, CardSlot& source);
  virtual void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot& target);
  virtual bool OnTapCard(CardBase& card);
  virtual void OnDragCard(CardBase& card);
  virtual void OnDraging(CardBase& card, engine::Vec3 delta);
  virtual void DropCard(const std::vector<CardBase*>& cardList);
  virtual bool OnDropCard(CardBase& card);
  bool IsOverlap(const CardBase& card) const;
  virtual bool CanDropCard(const CardBase& card) const { return false; }
  virtual std::vector<engine::Vec3> GetEmptyPosition(int num) const;
  CardBase* PopTopCard(bool remove);
  std::vector<CardBase*> PopTapCards(CardBase& card, bool removeCard);
  virtual void PlayOnSiteAnimation(int suit) {}

 protected:
  void OnFrame() override;
  MoveCardCtrl::FinishCallback RefreshWhenArrived() {
    return [this](MoveCardCtrl::State) { needRefresh = true; };
  }
  // Asks the controller whether the game is won and, if not, whether to offer the finish.
  void CheckGameAfterMove();
};
