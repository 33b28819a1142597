#pragma once

#include "solver/Card.h"
#include "table/Suit.h"

// The solver keeps a suit type of its own, with the same values as the table's, so a card
// crosses between the two by value.
static_assert(static_cast<int>(solver::Suit::Diamonds) == static_cast<int>(Suit::Diamonds) &&
                  static_cast<int>(solver::Suit::Hearts) == static_cast<int>(Suit::Hearts) &&
                  static_cast<int>(solver::Suit::Spades) == static_cast<int>(Suit::Spades) &&
                  static_cast<int>(solver::Suit::Clubs) == static_cast<int>(Suit::Clubs),
              "the table's and the solver's suits must share their values");

inline constexpr Suit ToTableSuit(solver::Suit suit) { return static_cast<Suit>(static_cast<int>(suit)); }
inline constexpr solver::Suit ToSolverSuit(Suit suit) { return static_cast<solver::Suit>(static_cast<int>(suit)); }
