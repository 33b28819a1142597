/*
 * Parses the debug deal; if that fails, it logs the reason and returns no deal.
 */
#include "table/CardDebug.h"

#include "engine/core/Log.h"

std::optional<CardSolvableRound> CardDebug::GetDebugCards() const {
  std::string why;
  auto round = CardSolvableRound::Parse(debugData, &why);
  if (!round) engine::LogWarning("CardDebug: the debug deal does not read (" + why + "); dealing normally");
  return round;
}
