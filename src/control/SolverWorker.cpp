#include "control/SolverWorker.h"

#include <utility>

#include "engine/core/Background.h"

SolverWorker::SolverWorker() : shared_(std::make_shared<Shared>()) {
  worker_ = std::jthread([this](std::stop_token quit) { Work(quit); });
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
  worker_.request_stop();
  shared_->wake.notify_all();
  worker_.join();
}

void SolverWorker::Run(Lane lane, Task task) {
  std::lock_guard lock(shared_->mutex);
  LaneState& state = shared_->lanes[static_cast<int>(lane)];
  state.current.request_stop();
  state.current = std::stop_source();
  state.pending = Pending{++state.latest, std::move(task), state.current.get_token()};
  shared_->wake.notify_all();
}

void SolverWorker::Cancel(Lane lane) {
  std::lock_guard lock(shared_->mutex);
  LaneState& state = shared_->lanes[static_cast<int>(lane)];
  ++state.latest;
  state.current.request_stop();
  state.pending.reset();
}

void SolverWorker::Work(std::stop_token quit) {
  std::weak_ptr<Shared> weak = shared_;
  auto anyPending = [this] {
    for (const LaneState& lane : shared_->lanes)
      if (lane.pending) return true;
    return false;
  };
  for (;;) {
    Pending job;
    int lane = 0;
    {
      std::unique_lock lock(shared_->mutex);
      shared_->wake.wait(lock, quit, anyPending);
      if (quit.stop_requested()) return;
      while (!shared_->lanes[lane].pending) ++lane;
      job = std::move(*shared_->lanes[lane].pending);
      shared_->lanes[lane].pending.reset();
    }
    Answer answer = job.task(job.stop);
    if (!answer || job.stop.stop_requested()) continue;
    engine::Background::Post([weak, lane, number = job.number, answer = std::move(answer)] {
      const std::shared_ptr<Shared> shared = weak.lock();
      if (shared && shared->lanes[lane].latest == number) answer();
    });
  }
}
