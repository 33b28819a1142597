/*
 * Keeps the undo stack in step with the statistics: Add scores and counts a move before storing
 * it, and Pop hands back the latest one.
 */
#include "table/MoveHistory.h"

#include "records/Stats.h"

Move& MoveHistory::Add(Move move) {
  Stats& stats = *Stats::Instance();
  // The bonuses add up: a move from pile 5 to pile 2 earns both Move2Site and DrawCard.
  if (move.to <= 3) move.score += stats.Move2Site();
  if (move.from <= 3) move.score += stats.MoveOutSite();
  if (move.flip) move.score += stats.FlipCard();
  if (move.from == 5) move.score += stats.DrawCard();
  stats.AddMoves();
  moveList_.push_back(move);
  ++changes_;
  // The reference holds until the next change to the vector, which may move its elements.
  return moveList_.back();
}

std::optional<Move> MoveHistory::Pop() {
  if (moveList_.empty()) return std::nullopt;
  Move move = moveList_.back();
  moveList_.pop_back();
  ++changes_;
  // Taking a move back counts as a move too.
  Stats::Instance()->AddMoves();
  return move;
}
