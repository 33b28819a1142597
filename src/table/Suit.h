#pragma once

#include <cstdint>
#include <string_view>

// The four suits; the values below 2 are the red ones.
enum class Suit : int32_t { Diamonds = 0, Hearts = 1, Spades = 2, Clubs = 3 };

inline constexpr std::string_view SuitName(Suit suit) {
  switch (suit) {
    case Suit::Diamonds: return "Diamonds";
    case Suit::Hearts: return "Hearts";
    case Suit::Spades: return "Spades";
    case Suit::Clubs: return "Clubs";
  }
  return "Diamonds";
}

inline constexpr bool IsRed(Suit suit) { return static_cast<int32_t>(suit) < 2; }
