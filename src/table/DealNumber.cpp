/*
 * Reads, picks and titles deal numbers. Numbers up to the size of the SolvableData table stand for
 * its stored rounds, and higher ones have no round, so Round returns none for them.
 */
#include "table/DealNumber.h"

#include <fmt/format.h>

#include "services/OldUiUtils.h"
#include "services/VanteloUtils.h"
#include "table/SolvableData.h"

namespace {
int TableSize() {
  const size_t size = SolvableData::Instance()->roundList.size();
  // Capped one below kLast so that Pick has at least one number left outside the table.
  return size < static_cast<size_t>(DealNumber::kLast) ? static_cast<int>(size) : DealNumber::kLast - 1;
}
}  // namespace

// Leading zeros are allowed, so 007 reads as 7. A stray character wins over a value that is too
// large.
DealNumber::Parsed DealNumber::Parse(std::string_view text) {
  if (text.empty()) return {Reading::empty};
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return {Reading::notDigits};
    // Past kLast the rest is read only for stray characters.
    if (value <= kLast) value = value * 10 + (c - '0');
  }
  if (value < kFirst || value > kLast) return {Reading::outOfRange};
  return {Reading::ok, static_cast<int>(value)};
}

const char* DealNumber::Problem(Reading reading) {
  switch (reading) {
    case Reading::empty: return "Enter a deal number.";
    case Reading::notDigits: return "A deal number has digits only.";
    case Reading::outOfRange: return "Deal numbers run from 1 to 999999.";
    case Reading::ok: break;
  }
  return "";
}

std::optional<CardSolvableRound> DealNumber::Round(int number) {
  if (number < kFirst || number > TableSize()) return std::nullopt;
  // Deal numbers start at 1 and the table at 0, so deal 1 is entry 0.
  return SolvableData::Instance()->GetRound(static_cast<size_t>(number - 1));
}

int DealNumber::Pick(bool solvable) {
  const int tableSize = TableSize();
  if (solvable && tableSize > 0) return kFirst + Vantelo::Utils::GetRandomInt(tableSize);
  // With a table of 1000 rounds these deals start at 1001, and the random span is kLast - 1000. An
  // empty table leads here even when a solvable deal is wanted.
  return tableSize + 1 + Vantelo::Utils::GetRandomInt(kLast - tableSize);
}

std::string DealNumber::Title(int number) {
  // The translated text is known only at run time, so fmt::runtime is needed to skip the
  // compile-time format check.
  return fmt::format(fmt::runtime(OldUi::Utils::GetLocalizationValue("Deal #{0}")), number);
}
