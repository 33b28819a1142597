#include "control/NoMoreMoves.h"

#include <algorithm>
#include <vector>

namespace {

using solver::Card;
using solver::Position;

// Any foundation takes any ace; after that each builds its own suit.
bool GoesUp(const Position& position, Card card) {
  for (const std::vector<Card>& foundation : position.foundations) {
    if (foundation.empty() ? card.rank == 1 : foundation.back() == Card{card.suit, card.rank - 1}) return true;
  }
  return false;
}

bool GoesOnto(Card card, Card target) { return target.rank == card.rank + 1 && IsRed(target.suit) != IsRed(card.suit); }

// Whether `card` can land on a column other than `except` (-1: any).
bool FindsAColumn(const Position& position, Card card, int except) {
  for (int j = 0; j < 7; ++j) {
    if (j == except) continue;
    const solver::Column& column = position.columns[j];
    if (column.faceUp.empty()) {
      if (column.faceDown.empty() && card.rank == 13) return true;
    } else if (GoesOnto(card, column.faceUp.back())) {
      return true;
    }
  }
  return false;
}

// Every card the stock can bring to the waste's top without any other move, in either pass.
std::vector<Card> ReachableWasteTops(const Position& position, int drawCount) {
  std::vector<Card> tops;
  if (!position.waste.empty()) tops.push_back(position.waste.back());
  auto dealt = [&](const std::vector<Card>& stock) {
    for (std::size_t i = 0; i < stock.size(); i += drawCount)
      tops.push_back(stock[std::min(stock.size(), i + drawCount) - 1]);
  };
  dealt(position.stock);
  // After the stock runs out the waste turns over: the waste's first card is turned first.
  std::vector<Card> turnedOver = position.waste;
  turnedOver.insert(turnedOver.end(), position.stock.begin(), position.stock.end());
  dealt(turnedOver);
  return tops;
}

}  // namespace

bool NoMoreMoves(const Position& position, int drawCount) {
  for (Card card : ReachableWasteTops(position, drawCount))
    if (GoesUp(position, card) || FindsAColumn(position, card, -1)) return false;
  for (int j = 0; j < 7; ++j) {
    const solver::Column& column = position.columns[j];
    if (column.faceUp.empty()) continue;
    if (GoesUp(position, column.faceUp.back())) return false;
    // The whole run moved turns a card or empties the column; a king alone in its column only
    // trades one empty column for another.
    const Card base = column.faceUp.front();
    const bool pointless = column.faceDown.empty() && base.rank == 13;
    if (!pointless && FindsAColumn(position, base, j)) return false;
    // Part of the run moved frees the card beneath it for its foundation.
    for (std::size_t i = 1; i < column.faceUp.size(); ++i)
      if (GoesUp(position, column.faceUp[i - 1]) && FindsAColumn(position, column.faceUp[i], j)) return false;
  }
  return true;
}
