/*
 * Maps a deal file's suit digit to the table's suit by way of the solver's.
 */
#include "table/CardSolvableItem.h"

#include "solver/DealLine.h"
#include "table/SolverSuit.h"

Suit CardSolvableItem::TranslateFileSuit(int digit) {
  return ToTableSuit(solver::SuitFromFileDigit(digit));
}
