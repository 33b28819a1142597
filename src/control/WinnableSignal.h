#pragma once

#include <functional>

#include "control/SolverWorker.h"
#include "solver/Position.h"
#include "solver/Solver.h"

// Whether the game on the table can still be won, asked of the solver on the worker after every
// move. A new question cancels the one in flight; an answer that arrives after a later question
// has been asked is dropped.
class WinnableSignal {
 public:
  // `undecided`: the search ran out of its budget without a verdict.
  enum class State { off, thinking, winnable, lost, undecided };
  using SolveFunction = std::function<solver::Outcome(const solver::Position&, int drawCount, const solver::Limits&)>;

  // Each question's budget: the time and memory one search may take.
  static solver::Limits QuestionLimits();
  // The real solver's verdict within `limits`.
  static solver::Outcome Solve(const solver::Position& position, int drawCount, const solver::Limits& limits);

  // `solve` unset: the real solver.
  WinnableSignal(SolverWorker& worker, SolveFunction solve = {});
  ~WinnableSignal();
  WinnableSignal(const WinnableSignal&) = delete;
  WinnableSignal& operator=(const WinnableSignal&) = delete;

  // Main thread. Asks about `position`, superseding any earlier question.
  void Ask(solver::Position position, int drawCount);
  // Main thread. Cancels any question and shows no mark.
  void Clear();
  State state() const { return state_; }

 private:
  SolverWorker& worker_;
  SolveFunction solve_;
  State state_ = State::off;
};
