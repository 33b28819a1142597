#pragma once

#include "table/Suit.h"

// One card of a deal line, in the game's own suits.
struct CardSolvableItem {
  Suit suit = Suit::Diamonds;
  int rank = 1;

  // Deal files number the suits their own way: 0 Spades, 1 Hearts, 2 Clubs, 3 Diamonds; any
  // other number reads as Diamonds.
  static Suit TranslateFileSuit(int digit);
};
