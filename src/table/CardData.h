#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

// The stored form of one card.
struct CardData {
  int suit = 0;
  int rank = 0;
  bool flip = false;
  TOLVAREN_JSON_RECORD(CardData, suit, rank, flip)
};

// The stored form of a pile: its cards in pile order.
struct CardSlotData {
  int anchorIndex = 0;
  std::vector<CardData> cards;
  TOLVAREN_JSON_RECORD(CardSlotData, anchorIndex, cards)
};

// Why `piles` together do not hold each of the 52 cards exactly once (a card outside the deck,
// one missing, one twice), or none when they do.
std::optional<std::string> WholeDeckFault(const std::vector<CardSlotData>& piles);
