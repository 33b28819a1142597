#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/Singleton.h"
#include "table/CardSolvableRound.h"

// The two tables of known-solvable deals, read once from the read-only data folder: "ey" for
// free games, "sd" for the daily challenges. Lines that do not read are left out at load.
class SolvableData : public platform::Singleton<SolvableData> {
 public:
  static constexpr const char* kNormalFile = "ey";
  static constexpr const char* kDailyFile = "sd";

  std::vector<std::string> roundList;
  std::vector<std::string> dailyRoundList;

  // Both tables have been read (or found missing).
  bool loaded() const { return loaded_; }

  // Line `index` (from 0) of the free-deal table; none past its end (a free deal's number
  // chooses it, see DealNumber).
  std::optional<CardSolvableRound> GetRound(size_t index) const;
  // The daily deal of day `index`, wrapping around the table; none while the table is empty.
  std::optional<CardSolvableRound> GetDailyRound(int index) const;

  // The readable, non-empty lines of a table's text, in order; each other line is logged
  // once with `file` and its line number.
  static std::vector<std::string> ReadTable(std::string_view text, std::string_view file);

 protected:
  void OnStart() override;

 private:
  engine::Routine Load();
  static engine::Routine LoadTable(std::string file, std::vector<std::string>& into);
  std::optional<CardSolvableRound> Round(const std::vector<std::string>& table, size_t index,
                                         std::string_view file) const;

  bool loaded_ = false;
};
