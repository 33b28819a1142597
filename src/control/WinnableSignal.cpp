#include "control/WinnableSignal.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Without threads the frame that answers waits for it: a move costs at most a short pause.
constexpr std::chrono::milliseconds kQuestionTime{150};
#else
constexpr std::chrono::milliseconds kQuestionTime{1000};
#endif
constexpr std::size_t kQuestionBytes = 256u << 20;
// A hard loss is proven several times sooner by a few threads. More than four gain little,
// and one core is left to the game itself.
constexpr int kQuestionThreads = 4;

}  // namespace

solver::Limits WinnableSignal::QuestionLimits() {
  solver::Limits limits;
  limits.maxTime = kQuestionTime;
  limits.maxBytes = kQuestionBytes;
  limits.maxStates = std::size_t{1} << 40;  // the clock and the memory cap bound the question
  const int cores = static_cast<int>(std::thread::hardware_concurrency());  // zero when unknown
  limits.threads = std::clamp(cores - 1, 1, kQuestionThreads);
  return limits;
}

solver::Outcome WinnableSignal::Solve(const solver::Position& position, int drawCount, const solver::Limits& limits) {
  return solver::Solve(position, drawCount, limits).outcome;
}

WinnableSignal::WinnableSignal(SolverWorker& worker, SolveFunction solve)
    : worker_(worker), solve_(solve ? std::move(solve) : SolveFunction(&WinnableSignal::Solve)) {}

WinnableSignal::~WinnableSignal() { worker_.Cancel(SolverWorker::Lane::signal); }

void WinnableSignal::Ask(solver::Position position, int drawCount) {
  state_ = State::thinking;
  worker_.Run(SolverWorker::Lane::signal,
              [this, solve = solve_, position = std::move(position), drawCount](std::stop_token stop) -> SolverWorker::Answer {
                solver::Limits limits = QuestionLimits();
                limits.stop = stop;
                const solver::Outcome outcome = solve(position, drawCount, limits);
                if (outcome == solver::Outcome::Cancelled) return {};
                return [this, outcome] {
                  switch (outcome) {
                    case solver::Outcome::Won: state_ = State::winnable; break;
                    case solver::Outcome::Lost: state_ = State::lost; break;
                    default: state_ = State::undecided; break;
                  }
                };
              });
}

void WinnableSignal::Clear() {
  state_ = State::off;
  worker_.Cancel(SolverWorker::Lane::signal);
}
