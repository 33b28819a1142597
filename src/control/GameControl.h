#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture;
class UIRoot;
}  // namespace engine

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class MoveCardCtrl;

// The root of the game scene and the spine of a game: it owns the 52 cards, has the registry
// build the piles, watches the back key and the player's touches, and owns the flags that tell
// every other part whether the table may be touched.
class GameControl : public engine::Component {
 public:
  enum class GameType : int32_t { normal = 0, daily = 1 };

  static inline GameControl* gameControl = nullptr;

  // --- scene references ---
  engine::UIRoot* uiRoot = nullptr;
  std::vector<engine::Object*> allCardSlot;           // pile anchors, portrait
  std::vector<engine::Object*> allCardSlotLandscape;  // pile anchors, landscape
  engine::Object* uiTableGo = nullptr;
  engine::Object* uiCardsContainerGo = nullptr;
  engine::Object* uiTopGo = nullptr;
  engine::Texture* uiBackgroud = nullptr;

  // --- the table ---
  CardDraw* cardDraw = nullptr;
  CardDeck* cardDeck = nullptr;
  std::vector<CardSite*> cardSiteList;
  std::vector<CardAnchor*> cardAnchorList;
  std::vector<CardBase*> deck;
  std::vector<MoveCardCtrl*> movingList;

  // --- flags and clocks ---
  bool isWin = false;
  bool autoPlaying = false;
  bool gameInit = true;
  int lastInputTimeStamp = 0;
  int lastHintTimeStamp = 0;
  GameType gameType = GameType::normal;

  static bool Clickable();
  // Whether the table shows its portrait layout now (the window's shape, not the stored choice).
  static bool TableIsPortrait();

  void ShowTable(bool show);
  void ShowCards(bool show);
  void SetLanguage();
  void UndoMove();
  void OnEscapeKeyDown();
  bool CheckGameWin();
  void CheckGamePoint();
  void SetLayout();
  // Deals a shuffled table at once, for play before the deal animation exists.
  void DealShuffled();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  int resizeListener_ = 0;
};
