#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/Card.h"
#include "solver/DealLine.h"

namespace solver {

// Pile registry indexes as the game numbers its piles.
constexpr int kFirstFoundationPile = 0;
constexpr int kWastePile = 5;
constexpr int kStockPile = 6;
constexpr int kFirstColumnPile = 7;

struct Column {
    std::vector<Card> faceDown;  // bottom first
    std::vector<Card> faceUp;    // bottom first; the last card is the column's top
};

// A whole table with every card known: a fresh deal or a game in progress.
struct Position {
    std::array<std::vector<Card>, 4> foundations;  // piles 0–3, bottom (ace) first
    std::vector<Card> waste;                       // pile 5, bottom first, top last
    std::vector<Card> stock;                       // pile 6, the next card to turn first
    std::array<Column, 7> columns;                 // piles 7–13
};

// A fresh deal: the last card of each group face up, the stock in the given order.
Position PositionFromDeal(const Tableau& columns, const std::vector<Card>& stock);

// Empty when the position can arise in play: all 52 cards once each, foundations built up by
// suit from the ace, every column's face-up cards a descending run of alternating colours.
std::string CheckPosition(const Position& position);

}  // namespace solver
