#pragma once

#include <cstdint>

namespace solver {

// Suit values as the game stores them; below 2 is red.
enum class Suit : std::uint8_t { Diamonds = 0, Hearts = 1, Spades = 2, Clubs = 3 };

struct Card {
    Suit suit = Suit::Diamonds;
    int rank = 1;  // 1 ace … 13 king

    friend bool operator==(const Card&, const Card&) = default;
};

constexpr bool IsRed(Suit suit) { return static_cast<int>(suit) < 2; }

// Dense index 0…51, the same for every tool: suit-major, ace to king.
constexpr int CardIndex(Card card) { return static_cast<int>(card.suit) * 13 + card.rank - 1; }
constexpr Card CardFromIndex(int index) { return {static_cast<Suit>(index / 13), index % 13 + 1}; }

constexpr int kCardCount = 52;

}  // namespace solver
