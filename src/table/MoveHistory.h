#pragma once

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
  void Clear() { moveList_.clear(); }
  const std::vector<Move>& Get() const { return moveList_; }

 private:
  std::vector<Move> moveList_;
};
