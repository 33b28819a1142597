// Deal tables as the game reads them: a whole table split into lines, a malformed line refused
// with a reason, and every deal read names real cards, each at most once, in seven columns or more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "solver/DealLine.h"
#include "table/CardSolvableRound.h"
#include "table/SolvableData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  (void)solver::ParseDealLine(text);
  for (const std::string& line : SolvableData::ReadTable(text, "fuzz")) {
    const auto round = CardSolvableRound::Parse(line);
    if (!round || round->cardList.size() < CardSolvableRound::kColumns) std::abort();
    std::set<std::pair<int, int>> seen;
    for (const auto& column : round->cardList)
      for (const CardSolvableItem& card : column) {
        const int suit = static_cast<int>(card.suit);
        if (suit < 0 || suit > 3 || card.rank < 1 || card.rank > 13 || !seen.emplace(suit, card.rank).second)
          std::abort();
      }
  }
  return 0;
}
