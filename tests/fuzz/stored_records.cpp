// Stored records read back from the store: unreadable text is absent, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "records/DataDaily.h"
#include "records/ExactList.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "table/CardData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  if (auto pile = engine::FromJsonText<CardSlotData>(text)) (void)engine::ToJsonText(*pile);
  if (auto stats = engine::FromJsonText<StatsData>(text)) (void)engine::ToJsonText(*stats);
  (void)engine::FromJsonText<std::vector<int>>(text);
  if (auto scores = engine::FromJsonText<std::vector<ScoreData>>(text)) (void)engine::ToJsonText(*scores);
  if (auto window = engine::FromJsonText<ExactList<ScoreData, 7>>(text)) (void)engine::ToJsonText(*window);
  if (auto month = engine::FromJsonText<ExactList<int, DataDaily::kMonthEntries>>(text)) (void)engine::ToJsonText(*month);
  return 0;
}
