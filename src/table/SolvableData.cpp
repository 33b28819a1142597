/*
 * Loads the two deal tables in the background and serves parsed deals from them. Loading waits for
 * each file a frame at a time, keeps the lines that parse as text, and sets the loaded flag at the
 * end; a request parses its line again. Until a table is filled, requests to it return nothing, so
 * callers need a fallback.
 */
#include "table/SolvableData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/Files.h"

void SolvableData::OnStart() { StartRoutine(Load()); }

engine::Routine SolvableData::Load() {
  co_await LoadTable(kDailyFile, dailyRoundList);
  co_await LoadTable(kNormalFile, roundList);
  // Reached even when a file could not be read, since LoadTable logs the error and returns
  // normally.
  loaded_ = true;
}

// `file` is taken by value because the coroutine outlives the call's arguments across its waits;
// `into` is a reference and must outlive the load.
engine::Routine SolvableData::LoadTable(std::string file, std::vector<std::string>& into) {
  const std::string path = (engine::Files::readOnlyDataPath() / file).string();
  engine::FileRequest request(path);
  while (!request.done()) co_await engine::NextFrame{};
  if (!request.error().empty()) {
    engine::LogError(fmt::format("SolvableData: deal table {} cannot be read ({}); games that need it get a "
                                 "filtered shuffle",
                                 path, request.error()));
    co_return;
  }
  into = ReadTable(request.text(), path);
  if (into.empty())
    engine::LogError(fmt::format("SolvableData: deal table {} holds no deal; games that need it get a filtered "
                                 "shuffle",
                                 path));
}

std::vector<std::string> SolvableData::ReadTable(std::string_view text, std::string_view file) {
  std::vector<std::string> lines;
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    // The last line may lack a newline; `start` then ends up past the text and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.empty()) continue;
    std::string why;
    if (CardSolvableRound::Parse(line, &why)) lines.emplace_back(line);
    else engine::LogWarning(fmt::format("SolvableData: {} line {} skipped: {}", file, number, why));
  }
  return lines;
}

std::optional<CardSolvableRound> SolvableData::Round(const std::vector<std::string>& table, size_t index,
                                                     std::string_view file) const {
  if (table.empty()) {
    // Once loading is over an empty table gets no message here, as LoadTable has already logged
    // it.
    if (!loaded_) engine::LogWarning(fmt::format("SolvableData: deal table {} is still loading", file));
    return std::nullopt;
  }
  return CardSolvableRound::Parse(table[index % table.size()]);
}

std::optional<CardSolvableRound> SolvableData::GetRound(size_t index) const {
  // Stops the wrap-around in Round for free deals. An empty table passes on, so that Round can
  // warn if it is still loading.
  if (!roundList.empty() && index >= roundList.size()) return std::nullopt;
  return Round(roundList, index, kNormalFile);
}

std::optional<CardSolvableRound> SolvableData::GetDailyRound(int index) const {
  return Round(dailyRoundList, index < 0 ? 0 : static_cast<size_t>(index), kDailyFile);
}
