/*
 * Converts the solver's parsed deal line into table cards, keeping the order of columns and cards
 * and translating the suits. A refused line gives nullopt, with its reason copied if the caller
 * passed why.
 */
#include "table/CardSolvableRound.h"

#include "solver/DealLine.h"
#include "table/SolverSuit.h"

std::optional<CardSolvableRound> CardSolvableRound::Parse(std::string_view line, std::string* why) {
  const solver::DealLineResult parsed = solver::ParseDealLine(line);
  if (!parsed.ok) {
    if (why) *why = parsed.reason;
    return std::nullopt;
  }
  CardSolvableRound round;
  for (const auto& column : parsed.columns) {
    std::vector<CardSolvableItem>& group = round.cardList.emplace_back();
    for (const solver::Card& card : column)
      group.push_back({ToTableSuit(card.suit), card.rank});
  }
  return round;
}
