#pragma once

#include "solver/Position.h"

// Whether no move can change the game any more: no card that the stock can bring to the waste's
// top, and no column card, can go up or onto another column in a way that turns a card, empties
// a column or frees a card for its foundation. Moves down from the foundations are not counted.
bool NoMoreMoves(const solver::Position& position, int drawCount);
