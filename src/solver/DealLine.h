#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Card.h"

namespace solver {

// The seven tableau columns of a deal, each bottom card first; the last card is dealt face up.
using Tableau = std::array<std::vector<Card>, 7>;

struct DealLineResult {
    bool ok = false;
    Tableau columns;
    std::string reason;  // why the line was rejected; empty when ok
};

// Deal files write suits as digits of their own: 0 Spades, 1 Hearts, 2 Clubs, 3 Diamonds.
// Any other number reads as Diamonds, as the game does.
Suit SuitFromFileDigit(int digit);
int FileDigitFromSuit(Suit suit);

// Reads one line of a deal file up to its end: groups split at "|", each trimmed and split at
// spaces, every piece "<digit>-<rank>". Groups past the seventh are ignored. Rejects fewer
// than seven groups, a piece that is not two decimal integers, a rank outside 1–13 and a
// card named twice.
DealLineResult ParseDealLine(std::string_view line);

// The clean form of a tableau: "3-2|0-11 2-7|…", no line end.
std::string WriteDealLine(const Tableau& columns);

// True for the shape every shipped line has: 1, 2, … 7 cards, 28 different cards.
bool IsStandardTableau(const Tableau& columns);

}  // namespace solver
