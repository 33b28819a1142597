// Stored records read back from the store, every record type the game keeps: unreadable text is
// absent, never a crash or undefined behaviour, and whatever reads writes back as a record that
// reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "dialogs/GameRate.h"
#include "engine/data/Json.h"
#include "records/DataDaily.h"
#include "records/ExactList.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
#include "table/CardData.h"
#include "themes/ThemeUnlocks.h"

namespace {

template <class Record>
void ReadAndWriteBack(std::string_view text) {
  auto record = engine::FromJsonText<Record>(text);
  if (!record) return;
  const std::string written = engine::ToJsonText(*record);
  auto again = engine::FromJsonText<Record>(written);
  if (!again || engine::ToJsonText(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  ReadAndWriteBack<CardData>(text);
  ReadAndWriteBack<CardSlotData>(text);
  ReadAndWriteBack<StatsData>(text);
  ReadAndWriteBack<TotalStats::Stats>(text);
  ReadAndWriteBack<std::vector<int>>(text);
  ReadAndWriteBack<std::vector<ScoreData>>(text);
  ReadAndWriteBack<ExactList<ScoreData, ScoreStats::kWindowDays>>(text);
  ReadAndWriteBack<ExactList<int, DataDaily::kMonthEntries>>(text);
  ReadAndWriteBack<ThemeUnlocks>(text);
  ReadAndWriteBack<GameRateClass>(text);
  return 0;
}
