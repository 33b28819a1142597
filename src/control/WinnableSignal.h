#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "solver/Position.h"
#include "solver/Solver.h"

// Whether the game on the table can still be won, asked of the solver on a worker thread after
// every move. A new question cancels the one in flight; the answer reaches the main loop through
// `engine::Background::Post` and is dropped there when a later question has been asked since.
// A browser without threads has no worker: the latest question is answered in the next frame, on
// a shorter budget, as that frame waits for it.
class WinnableSignal {
 public:
  // `undecided`: the search ran out of its budget without a verdict.
  enum class State { off, thinking, winnable, lost, undecided };
  using SolveFunction = std::function<solver::Outcome(const solver::Position&, int drawCount, const solver::Limits&)>;

  // Each question's budget: the time and memory one search may take.
  static solver::Limits QuestionLimits();

  explicit WinnableSignal(SolveFunction solve = {});
  // Cancels the search in flight and waits for the worker, which stops at its next check.
  ~WinnableSignal();
  WinnableSignal(const WinnableSignal&) = delete;
  WinnableSignal& operator=(const WinnableSignal&) = delete;

  // Main thread. Asks about `position`, superseding any earlier question.
  void Ask(solver::Position position, int drawCount);
  // Main thread. Cancels any question and shows no mark.
  void Clear();
  State state() const { return state_; }

 private:
  struct Question {
    std::uint64_t number = 0;
    solver::Position position;
    int drawCount = 1;
    std::stop_token stop;
  };
  // What the main thread and the worker share; the posted answers hold it weakly.
  struct Shared {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::optional<Question> pending;
    std::stop_source current;
    std::uint64_t latest = 0;  // main thread only
    State* state = nullptr;    // main thread only
  };

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static void AnswerPending(const std::weak_ptr<Shared>& weak, const SolveFunction& solve);
#else
  void Work(std::stop_token quit);
#endif
  static void Deliver(const std::weak_ptr<Shared>& weak, std::uint64_t number, solver::Outcome outcome);

  SolveFunction solve_;
  State state_ = State::off;
  std::shared_ptr<Shared> shared_;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
  std::jthread worker_;
#endif
};
