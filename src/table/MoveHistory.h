#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Singleton.h"
#include "table/Move.h"

// The undo stack of the game on the table; recording a move scores and counts it.
class MoveHistory : public platform::Singleton<MoveHistory> {
 public:
  static constexpr const char* saveDataName = "MoveHistory";

  // Returns the recorded move; a drop marks its uncovered card on it afterwards.
  Move& Add(Move move);
  std::optional<Move> Pop();
  int Count() const { return static_cast<int>(moveList_.size()); }
  void Clear() {
    moveList_.clear();
    ++changes_;
  }
  // Grows with every Add, Pop and Clear: the table has changed since a reader last looked.
  std::uint64_t changes() const { return changes_; }
  const std::vector<Move>& Get() const { return moveList_; }

 private:
  std::vector<Move> moveList_;
  std::uint64_t changes_ = 0;
};
