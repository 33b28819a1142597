#pragma once

#include "solver/Position.h"

namespace solver {

// True when some card of a column provably never leaves it, so the table cannot be won. A
// quick test that answers only "lost" or "not known"; the search decides the rest.
bool HasStuckCard(const Position& position);

}  // namespace solver
