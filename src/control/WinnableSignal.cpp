#include "control/WinnableSignal.h"

#include <utility>

#include "engine/core/Background.h"

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TOLVAREN_SIGNAL_ONE_THREAD 1
// The frame that answers waits for it: a move costs at most a short pause, undecided beyond.
constexpr std::chrono::milliseconds kQuestionTime{150};
#else
constexpr std::chrono::milliseconds kQuestionTime{1000};
#endif
constexpr std::size_t kQuestionBytes = 256u << 20;

}  // namespace

solver::Limits WinnableSignal::QuestionLimits() {
  solver::Limits limits;
  limits.maxTime = kQuestionTime;
  limits.maxBytes = kQuestionBytes;
  return limits;
}

WinnableSignal::WinnableSignal(SolveFunction solve) : solve_(std::move(solve)), shared_(std::make_shared<Shared>()) {
  if (!solve_) {
    solve_ = [](const solver::Position& position, int drawCount, const solver::Limits& limits) {
      return solver::Solve(position, drawCount, limits).outcome;
    };
  }
  shared_->state = &state_;
#ifndef TOLVAREN_SIGNAL_ONE_THREAD
  worker_ = std::jthread([this](std::stop_token quit) { Work(quit); });
#endif
}

WinnableSignal::~WinnableSignal() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->current.request_stop();
    shared_->pending.reset();
    shared_->state = nullptr;
  }
#ifndef TOLVAREN_SIGNAL_ONE_THREAD
  worker_.request_stop();
  shared_->wake.notify_all();
  worker_.join();
#endif
}

void WinnableSignal::Ask(solver::Position position, int drawCount) {
  state_ = State::thinking;
  std::lock_guard lock(shared_->mutex);
  shared_->current.request_stop();
  shared_->current = std::stop_source();
  shared_->pending = Question{++shared_->latest, std::move(position), drawCount, shared_->current.get_token()};
  shared_->wake.notify_all();
#ifdef TOLVAREN_SIGNAL_ONE_THREAD
  engine::Background::Post([weak = std::weak_ptr<Shared>(shared_), solve = solve_] { AnswerPending(weak, solve); });
#endif
}

void WinnableSignal::Clear() {
  state_ = State::off;
  std::lock_guard lock(shared_->mutex);
  ++shared_->latest;
  shared_->current.request_stop();
  shared_->pending.reset();
}

#ifdef TOLVAREN_SIGNAL_ONE_THREAD
void WinnableSignal::AnswerPending(const std::weak_ptr<Shared>& weak, const SolveFunction& solve) {
  const std::shared_ptr<Shared> shared = weak.lock();
  // A later question in the same frame took the pending one: only the last is answered.
  if (!shared || !shared->pending) return;
  const Question question = std::move(*shared->pending);
  shared->pending.reset();
  const solver::Outcome outcome = solve(question.position, question.drawCount, QuestionLimits());
  Deliver(weak, question.number, outcome);
}
#else
void WinnableSignal::Work(std::stop_token quit) {
  std::weak_ptr<Shared> weak = shared_;
  for (;;) {
    Question question;
    {
      std::unique_lock lock(shared_->mutex);
      shared_->wake.wait(lock, quit, [this] { return shared_->pending.has_value(); });
      if (quit.stop_requested()) return;
      question = std::move(*shared_->pending);
      shared_->pending.reset();
    }
    solver::Limits limits = QuestionLimits();
    limits.stop = question.stop;
    const solver::Outcome outcome = solve_(question.position, question.drawCount, limits);
    if (outcome == solver::Outcome::Cancelled) continue;
    engine::Background::Post([weak, number = question.number, outcome] { Deliver(weak, number, outcome); });
  }
}
#endif

void WinnableSignal::Deliver(const std::weak_ptr<Shared>& weak, std::uint64_t number, solver::Outcome outcome) {
  const std::shared_ptr<Shared> shared = weak.lock();
  if (!shared || !shared->state || number != shared->latest) return;
  switch (outcome) {
    case solver::Outcome::Won: *shared->state = State::winnable; break;
    case solver::Outcome::Lost: *shared->state = State::lost; break;
    default: *shared->state = State::undecided; break;
  }
}
