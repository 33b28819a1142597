/*
 * Stands in for the solver so that a test decides when and how a question ends: `Solve` blocks its
 * calling thread on a shared queue that `Answer` fills from the test's thread, with one mutex
 * guarding the queue, the log of positions and the counters.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "solver/Position.h"
#include "solver/Solver.h"

// A solver the test answers by hand: each question waits until the test releases an answer,
// or, when it honours cancellation, until its question is cancelled.
class ScriptedSolver {
 public:
  bool honoursStop = true;

  solver::Outcome Solve(const solver::Position& position, const solver::Limits& limits) {
    std::unique_lock lock(mutex_);
    asked_.push_back(position);
    // Answers are looked at before the stop request, so a queued answer wins even over a cancelled
    // question.
    while (answers_.empty()) {
      if (honoursStop && limits.stop.stop_requested()) {
        ++cancelled_;
        return solver::Outcome::Cancelled;
      }
      // Nothing notifies `wake_`, so the wait ends by its timeout; meanwhile the mutex is
      // released, which lets `Answer` in.
      wake_.wait_for(lock, std::chrono::milliseconds(1));
    }
    const solver::Outcome outcome = answers_.front();
    answers_.pop_front();
    ++answered_;
    return outcome;
  }

  void Answer(solver::Outcome outcome) {
    std::lock_guard lock(mutex_);
    answers_.push_back(outcome);
  }
  int asked() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(asked_.size());
  }
  solver::Position question(int i) {
    std::lock_guard lock(mutex_);
    return asked_.at(i);
  }
  int cancelled() {
    std::lock_guard lock(mutex_);
    return cancelled_;
  }
  int answered() {
    std::lock_guard lock(mutex_);
    return answered_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<solver::Outcome> answers_;
  std::vector<solver::Position> asked_;
  int cancelled_ = 0;
  int answered_ = 0;
};
