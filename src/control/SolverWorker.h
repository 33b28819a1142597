#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

// One thread that runs the game's solver questions off the main loop. Each asker has a lane of
// its own: a new task on a lane cancels the lane's task in flight, and a task's answer reaches
// the main loop through `engine::Background::Post`, where it is dropped when its lane has been
// asked again or cancelled since. The lanes take turns, the signal first. A browser without
// threads has no worker: the latest task of each lane runs on the main loop in the next frame.
class SolverWorker {
 public:
  enum class Lane { signal, review };
  // What a task hands back to run on the main loop; empty when it has nothing to say.
  using Answer = std::function<void()>;
  // Runs on the worker; returns once `stop` is requested or it has its answer.
  using Task = std::function<Answer(std::stop_token stop)>;

  SolverWorker();
  // Cancels every task and waits for the worker, which stops at its task's next check.
  ~SolverWorker();
  SolverWorker(const SolverWorker&) = delete;
  SolverWorker& operator=(const SolverWorker&) = delete;

  // Main thread. Queues `task` on `lane`, superseding the lane's earlier task.
  void Run(Lane lane, Task task);
  // Main thread. Cancels the lane's task; an answer already on its way is dropped.
  void Cancel(Lane lane);

 private:
  static constexpr int kLanes = 2;
  struct Pending {
    std::uint64_t number = 0;
    Task task;
    std::stop_token stop;
  };
  struct LaneState {
    std::optional<Pending> pending;
    std::stop_source current;
    std::uint64_t latest = 0;  // main thread only
  };
  // What the main thread and the worker share; the posted answers hold it weakly.
  struct Shared {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::array<LaneState, kLanes> lanes;
  };

  // Takes the first lane's pending task, or none.
  static std::optional<Pending> Take(Shared& shared, int& lane);
  static void Answered(const std::weak_ptr<Shared>& weak, int lane, std::uint64_t number, const Answer& answer);

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static void RunPending(const std::weak_ptr<Shared>& weak);
#else
  void Work(std::stop_token quit);
#endif

  std::shared_ptr<Shared> shared_;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
  std::jthread worker_;
#endif
};
