#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "control/SolverWorker.h"
#include "control/WinnableSignal.h"
#include "solver/Position.h"
#include "table/Move.h"

// Which move lost the game: the solver is asked about earlier positions of the move history, a
// bisection on the worker with each step inside the signal's budget. Winnable positions only
// ever come before lost ones, so the last winnable and the first lost position meet at the move
// that lost it.
class LostGameReview {
 public:
  enum class Verdict {
    lostAfter,      // the game could be won before move `move` and not after it
    neverWinnable,  // the first position was already lost
    stillWinnable,  // the table as it stands can be won
    undecided,      // a position the budget could not decide lies on the way
  };
  struct Finding {
    Verdict verdict = Verdict::undecided;
    int move = 0;  // lostAfter: the losing move, counted from 1
    friend bool operator==(const Finding&, const Finding&) = default;
  };
  // The solver's verdict on `positions[index]`; Cancelled ends the search.
  using Ask = std::function<solver::Outcome(int index)>;

  // The table after none, one, … all of `moves`, undone one by one from `now`, the way the
  // table's own undo puts each card back.
  static std::vector<solver::Position> HistoryPositions(const solver::Position& now, const std::vector<Move>& moves);
  // The card `move` took from `before` (for a draw, the one it turned onto the waste's top) and
  // the card it landed on (none for an empty pile, and for a draw or a turn of the waste).
  struct MovedCards {
    std::optional<solver::Card> moved, onto;
  };
  static MovedCards CardsOf(const solver::Position& before, const Move& move);
  // The bisection over `count` positions (the first and the last asked first); none when
  // cancelled.
  static std::optional<Finding> Bisect(int count, const Ask& ask);

  // `solve` unset: the real solver.
  LostGameReview(SolverWorker& worker, WinnableSignal::SolveFunction solve = {});
  ~LostGameReview();
  LostGameReview(const LostGameReview&) = delete;
  LostGameReview& operator=(const LostGameReview&) = delete;

  // Main thread. Reviews the game whose history gave `positions`; `found` runs on the main
  // loop with the finding unless the review was started again or cancelled first.
  void Start(std::vector<solver::Position> positions, int drawCount, std::function<void(const Finding&)> found);
  // Main thread. Drops the review in flight.
  void Cancel();
  bool thinking() const { return thinking_; }

 private:
  SolverWorker& worker_;
  WinnableSignal::SolveFunction solve_;
  bool thinking_ = false;
};
