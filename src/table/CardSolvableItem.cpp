#include "table/CardSolvableItem.h"

#include "solver/DealLine.h"

Suit CardSolvableItem::TranslateFileSuit(int digit) {
  return static_cast<Suit>(static_cast<int>(solver::SuitFromFileDigit(digit)));
}
