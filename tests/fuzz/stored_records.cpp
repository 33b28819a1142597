// Stored records read back from the store: unreadable text is absent, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "records/Stats.h"
#include "table/CardData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  if (auto pile = engine::FromJsonText<CardSlotData>(text)) (void)engine::ToJsonText(*pile);
  if (auto stats = engine::FromJsonText<StatsData>(text)) (void)engine::ToJsonText(*stats);
  (void)engine::FromJsonText<std::vector<int>>(text);
  return 0;
}
