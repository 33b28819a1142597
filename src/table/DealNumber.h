#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solver/Random.h"
#include "table/CardSolvableRound.h"

// The number of a free deal, which names its whole first position on every machine and in both
// draw modes: numbers up to the size of the free-deal table take that table's line (one-based)
// for the tableau, larger ones a plain shuffle; either way the shuffles come from the number's
// own sequence (see docs/DEALS.md), never from the engine's generator.
class DealNumber {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 999999;

  enum class Reading { ok, empty, notDigits, outOfRange };
  struct Parsed {
    Reading reading = Reading::empty;
    int number = 0;  // set when ok
  };
  // The player's or the command line's text: digits only, kFirst … kLast.
  static Parsed Parse(std::string_view text);
  // The text that explains a reading other than ok (a localization key).
  static const char* Problem(Reading reading);

  // The sequence every shuffle of deal `number` draws from.
  static solver::Random Sequence(int number) { return solver::Random(static_cast<std::uint64_t>(number)); }
  // The table line deal `number` lays out, or none for a plain shuffle.
  static std::optional<CardSolvableRound> Round(int number);
  // A fresh number for the next free game, from the table's range when `solvable` (and the
  // table has lines), else from the plain shuffles'.
  static int Pick(bool solvable);

  // "Deal #48213" in the current language.
  static std::string Title(int number);
};
