/*
 * Runs coroutines as tasks in a table of reusable slots. Start takes the frame over from its
 * Routine and resumes it at once; a wait inside it reaches Routines::Wait, which records in the
 * task the innermost frame and what it waits for. ResumeFrame and ResumePhysicsStep later scan the
 * table and resume the tasks that are due. Awaiting a child passes control into it and
 * FinalAwaiter passes it back to the parent, so a whole chain of nested routines occupies one
 * slot.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Kind = Routine::WaitAwaiter::Kind;

// Clocks are sums of frame deltas (ten frames of 0.1 s make 0.9999999999999999): a wait that
// close to its time is due.
constexpr double kTimeSlack = 1e-9;

struct Task {
  Routine::Handle root;     // owns every frame of the routine through the awaited children
  Routine::Handle current;  // the innermost frame, the one to resume
  Object* owner = nullptr;
  const Component* starter = nullptr;
  Routines::Clock clock = Routines::Clock::Game;
  Kind wait = Kind::Frame;
  double resumeAt = 0;
  uint64_t waitedFrame = 0;
  uint64_t waitedStep = 0;
  // Raised whenever the slot is freed, so a handle from an earlier use no longer matches. Starting
  // at 1 keeps it apart from a default RoutineHandle, whose generation is 0.
  uint32_t generation = 1;
  bool inUse = false;
  bool running = false;
  bool stopped = false;  // stopped while running: freed once it returns
};

// Slots are reused, so steady-state starts and resumes allocate nothing beyond the frames.
std::vector<Task> tasks;
std::vector<uint32_t> freeSlots;

double ClockNow(const Task& task) {
  return task.clock == Routines::Clock::Game ? Time::time() : Background::now();
}

void Free(uint32_t slot) {
  Task& task = tasks[slot];
  Routine::Handle root = task.root;
  // The slot is cleared and released before the frames are destroyed, because destructors of the
  // routine's locals may run code that starts or stops routines.
  task.root = task.current = {};
  task.owner = nullptr;
  task.starter = nullptr;
  task.inUse = task.running = task.stopped = false;
  ++task.generation;
  freeSlots.push_back(slot);
  root.destroy();
}

void RunTask(uint32_t slot) {
  tasks[slot].running = true;
  tasks[slot].current.resume();
  Task& task = tasks[slot];  // the list may have grown meanwhile
  task.running = false;
  // Only the end of the root ends the task: a finished child hands control to its parent within
  // the same resume call.
  if (task.stopped || task.root.done()) Free(slot);
}

bool Ready(const Task& task, uint64_t frame, double gameTime, double backgroundTime) {
  if (!task.inUse || task.running || task.stopped || task.wait == Kind::PhysicsStep) return false;
  // A wait recorded at frame count 5 is skipped by a pass given 5 and considered by one given 6,
  // so a routine that waits again during a pass does not run twice in it.
  if (task.waitedFrame >= frame) return false;
  if (task.wait == Kind::Frame) return true;
  return (task.clock == Routines::Clock::Game ? gameTime : backgroundTime) + kTimeSlack >= task.resumeAt;
}

}  // namespace

// --- Routine ---

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.Release();
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  // The child takes over the slot so that its own waits land in the same task. Returning its
  // handle starts it by symmetric transfer, without deepening the stack.
  handle_.promise().slot = parent.promise().slot;
  handle_.promise().parent = parent;
  return handle_;
}

void Routine::WaitAwaiter::await_suspend(Handle routine) const noexcept {
  Routines::Wait(routine, kind, value);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle routine) const noexcept {
  if (auto parent = routine.promise().parent) return parent;
  // The outermost frame stays suspended at its final point, so RunTask can still ask done() and
  // then destroy it.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
  LogError("a routine threw an exception");
  std::terminate();
}

// --- RoutineHandle ---

void RoutineHandle::Stop() { Routines::Stop(slot_, generation_); }
bool RoutineHandle::done() const { return Routines::Done(slot_, generation_); }

// --- Routines ---

RoutineHandle Routines::Start(Routine routine, Object* owner, Clock clock,
                             const Component* starter) {
  // From here the task owns the frame, and the destructor of the parameter finds nothing to
  // destroy.
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  uint32_t slot;
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(tasks.size());
    tasks.emplace_back();
  }
  Task& task = tasks[slot];
  task.root = task.current = handle;
  task.owner = owner;
  task.starter = starter;
  task.clock = clock;
  task.inUse = true;
  handle.promise().slot = slot;
  // Built before the first run: a routine that ends at once frees its slot and raises the
  // generation, which makes this handle read as done. The run may also grow the list and leave
  // `task` dangling.
  const RoutineHandle result(slot, task.generation);
  RunTask(slot);
  return result;
}

void Routines::Wait(Routine::Handle frame, Kind kind, double value) {
  Task& task = tasks[frame.promise().slot];
  task.current = frame;
  task.wait = kind;
  task.waitedFrame = Time::frameCount();
  task.waitedStep = Time::physicsStepCount();
  // A delay counts from now on the task's clock, while Until already carries an absolute time: at
  // clock 3, Seconds{0.5} and ResumeAt{3.5} both give 3.5.
  task.resumeAt = kind == Kind::Delay ? ClockNow(task) + value : value;
}

void Routines::Stop(uint32_t slot, uint32_t generation) {
  if (Done(slot, generation)) return;
  // A running routine may be stopping itself, and its frames cannot be destroyed while they
  // execute; RunTask frees them once control returns.
  if (tasks[slot].running)
    tasks[slot].stopped = true;
  else
    Free(slot);
}

bool Routines::Done(uint32_t slot, uint32_t generation) {
  return slot >= tasks.size() || !tasks[slot].inUse || tasks[slot].generation != generation ||
         tasks[slot].stopped;
}

void Routines::StopOwnedWithin(const Object* root) {
  for (uint32_t i = 0; i < tasks.size(); ++i) {
    const Task& task = tasks[i];
    if (task.inUse && task.owner && task.owner->IsChildOf(root)) Stop(i, task.generation);
  }
}

void Routines::StopStartedBy(const Component* starter) {
  for (uint32_t i = 0; i < tasks.size(); ++i)
    if (tasks[i].inUse && tasks[i].starter == starter) Stop(i, tasks[i].generation);
}

void Routines::StopAll() {
  for (uint32_t i = 0; i < tasks.size(); ++i)
    if (tasks[i].inUse) Stop(i, tasks[i].generation);
}

void Routines::ResumeFrame(uint64_t frame, double gameTime, double backgroundTime) {
  // Going by index allows for resumed routines that start others and so grow the list.
  for (uint32_t i = 0; i < tasks.size(); ++i)
    if (Ready(tasks[i], frame, gameTime, backgroundTime)) RunTask(i);
}

void Routines::ResumePhysicsStep(uint64_t step) {
  for (uint32_t i = 0; i < tasks.size(); ++i) {
    const Task& task = tasks[i];
    if (task.inUse && !task.running && !task.stopped && task.wait == Kind::PhysicsStep &&
        task.waitedStep < step)
      RunTask(i);
  }
}

double Routines::SecondsToNextWake(double gameTime, double backgroundTime) {
  double soonest = 1e9;
  for (const Task& task : tasks) {
    if (!task.inUse || task.stopped) continue;
    if (task.wait == Kind::Frame || task.wait == Kind::PhysicsStep) return 0;
    const double now = task.clock == Routines::Clock::Game ? gameTime : backgroundTime;
    // Due at 3.5 with the clock at 3.2 gives 0.3; an overdue task gives 0, not a negative time.
    soonest = std::min(soonest, std::max(0.0, task.resumeAt - now));
  }
  return soonest;
}

int Routines::running() {
  int n = 0;
  for (auto& task : tasks) n += task.inUse && !task.stopped;
  return n;
}

}  // namespace engine
