/*
 * Tallies the cards of all piles in a table of 52 counters and describes the first fault it meets.
 */
#include "table/CardData.h"

#include <array>

#include <fmt/format.h>

std::optional<std::string> WholeDeckFault(const std::vector<CardSlotData>& piles) {
  std::array<int, 52> seen{};
  for (const CardSlotData& pile : piles) {
    for (const CardData& card : pile.cards) {
      // Checked before counting, as it keeps the index within 0–51: suit 3, rank 13 gives 39 + 13
      // - 1 = 51.
      if (card.suit < 0 || card.suit > 3 || card.rank < 1 || card.rank > 13)
        return fmt::format("card {}-{} is not in the deck", card.suit, card.rank);
      ++seen[card.suit * 13 + card.rank - 1];
    }
  }
  for (int index = 0; index < 52; ++index)
    if (seen[index] != 1) return fmt::format("card {}-{} is held {} times", index / 13, index % 13 + 1, seen[index]);
  return std::nullopt;
}
