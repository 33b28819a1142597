/*
 * Runs each lane's newest task and brings its answer back to the main loop. Run stores a numbered
 * task in its lane, Take removes it under the lock, and the task itself runs with the lock
 * released. The answer then goes through Answered, which calls it only if its number is still the
 * lane's latest.
 */
#include "control/SolverWorker.h"

#include <utility>

#include "engine/core/Background.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TOLVAREN_SOLVER_ONE_THREAD 1
#endif

SolverWorker::SolverWorker() : shared_(std::make_shared<Shared>()) {
#ifndef TOLVAREN_SOLVER_ONE_THREAD
  // Started in the body, once shared_ exists, because Work reads it at once.
  worker_ = std::jthread([this](std::stop_token quit) { Work(quit); });
#endif
}

SolverWorker::~SolverWorker() {
  {
    std::lock_guard lock(shared_->mutex);
    for (LaneState& lane : shared_->lanes) {
      lane.current.request_stop();
      lane.pending.reset();
      ++lane.latest;
    }
  }
#ifndef TOLVAREN_SOLVER_ONE_THREAD
  worker_.request_stop();
  shared_->wake.notify_all();
  // Joined only after the lock above is released, since the worker needs the mutex to leave its
  // wait.
  worker_.join();
#endif
}

void SolverWorker::Run(Lane lane, Task task) {
  {
    std::lock_guard lock(shared_->mutex);
    LaneState& state = shared_->lanes[static_cast<int>(lane)];
    state.current.request_stop();
    // A stop request cannot be withdrawn, so each task gets a fresh source.
    state.current = std::stop_source();
    // With latest at 4 the new task gets number 5, and an answer still carrying 4 no longer
    // matches.
    state.pending = Pending{++state.latest, std::move(task), state.current.get_token()};
    shared_->wake.notify_all();
  }
#ifdef TOLVAREN_SOLVER_ONE_THREAD
  engine::Background::Post([weak = std::weak_ptr<Shared>(shared_)] { RunPending(weak); });
#endif
}

void SolverWorker::Cancel(Lane lane) {
  std::lock_guard lock(shared_->mutex);
  LaneState& state = shared_->lanes[static_cast<int>(lane)];
  ++state.latest;
  state.current.request_stop();
  state.pending.reset();
}

std::optional<SolverWorker::Pending> SolverWorker::Take(Shared& shared, int& lane) {
  for (lane = 0; lane < kLanes; ++lane) {
    std::optional<Pending>& pending = shared.lanes[lane].pending;
    if (!pending) continue;
    std::optional<Pending> job = std::move(pending);
    // Moving from an optional leaves it engaged; without the reset the lane would still look
    // pending.
    pending.reset();
    return job;
  }
  return std::nullopt;
}

void SolverWorker::Answered(const std::weak_ptr<Shared>& weak, int lane, std::uint64_t number, const Answer& answer) {
  const std::shared_ptr<Shared> shared = weak.lock();
  if (shared && shared->lanes[lane].latest == number) answer();
}

#ifdef TOLVAREN_SOLVER_ONE_THREAD
void SolverWorker::RunPending(const std::weak_ptr<Shared>& weak) {
  const std::shared_ptr<Shared> shared = weak.lock();
  if (!shared) return;
  int lane = 0;
  std::optional<Pending> job;
  {
    std::lock_guard lock(shared->mutex);
    job = Take(*shared, lane);
  }
  // A later task in the same frame took the pending one: only the last is run.
  if (!job) return;
  Answer answer = job->task(job->stop);
  if (answer && !job->stop.stop_requested()) Answered(weak, lane, job->number, answer);
}
#else
void SolverWorker::Work(std::stop_token quit) {
  std::weak_ptr<Shared> weak = shared_;
  auto anyPending = [this] {
    for (const LaneState& lane : shared_->lanes)
      if (lane.pending) return true;
    return false;
  };
  for (;;) {
    std::optional<Pending> job;
    int lane = 0;
    {
      std::unique_lock lock(shared_->mutex);
      shared_->wake.wait(lock, quit, anyPending);
      // Past this check the wait ended because a lane has a task, so Take returns one.
      if (quit.stop_requested()) return;
      job = Take(*shared_, lane);
    }
    Answer answer = job->task(job->stop);
    if (!answer || job->stop.stop_requested()) continue;
    // The weak pointer lets a posted answer outlive the worker: it then finds nothing and does
    // nothing.
    engine::Background::Post([weak, lane, number = job->number, answer = std::move(answer)] {
      Answered(weak, lane, number, answer);
    });
  }
}
#endif
