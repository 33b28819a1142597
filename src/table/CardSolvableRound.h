#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/CardSolvableItem.h"

// The seven tableau columns a deal line fixes, each in dealing order: the first card lies at
// the bottom, the last one ends on top and is turned face up. The stock is not part of it.
class CardSolvableRound {
 public:
  static constexpr int kColumns = 7;

  std::vector<std::vector<CardSolvableItem>> cardList;

  // Reads one line: groups split at "|", each trimmed and split at spaces. None, with `why`
  // filled, for fewer than seven groups, a piece that is not two integers, a rank outside
  // 1–13 or a card named twice.
  static std::optional<CardSolvableRound> Parse(std::string_view line, std::string* why = nullptr);
};
