// The stored more-games list: any text is a list or none, never a crash; every app read is a
// real entry, listed once, and the list writes back as text that reads again to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "services/AdMoreGames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  auto list = AdMoreGames::ParseStoredList(text);
  if (!list) return 0;
  std::set<std::string> ids;
  for (const AdGame& game : list->games)
    if (game.mAppId.empty() || game.mAppName.empty() || !ids.insert(game.mAppId).second) std::abort();
  const std::string written = engine::ToJsonText(list->games);
  auto again = AdMoreGames::ParseStoredList(written);
  if (!again || again->skipped != 0 || engine::ToJsonText(again->games) != written) std::abort();
  return 0;
}
