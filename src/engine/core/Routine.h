#pragma once

#include <coroutine>
#include <cstdint>

namespace engine {

// What a routine can wait for. A routine is a coroutine returning `Routine`:
//   Routine Blink() { for (;;) { Toggle(); co_await Seconds{0.5}; } }
struct NextFrame {};
struct NextPhysicsStep {};
struct Seconds {
  double value = 0;  // game time; background routines use the background clock
};
struct ResumeAt {
  double time = 0;  // on the routine's clock; a time already past resumes next frame
};

// Refers to a running routine; stays safe to use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  void Stop();
  bool done() const;

 private:
  friend class Routines;
  RoutineHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0: refers to nothing
};

// The return type of every routine. A routine does nothing until it is started
// (Component::StartRoutine, Background::Run) or awaited by another routine, which then runs
// it at once up to its first wait and resumes when it ends.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    enum class Kind { Frame, PhysicsStep, Delay, Until };
    Kind kind;
    double value;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle routine) const noexcept;
    void await_resume() const noexcept {}
  };

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle routine) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    uint32_t slot = 0;               // the running routine this frame belongs to
    std::coroutine_handle<> parent;  // resumed when this frame ends; none for the outermost

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;

    WaitAwaiter await_transform(NextFrame) const noexcept { return {WaitAwaiter::Kind::Frame, 0}; }
    WaitAwaiter await_transform(NextPhysicsStep) const noexcept {
      return {WaitAwaiter::Kind::PhysicsStep, 0};
    }
    WaitAwaiter await_transform(Seconds s) const noexcept { return {WaitAwaiter::Kind::Delay, s.value}; }
    WaitAwaiter await_transform(ResumeAt r) const noexcept { return {WaitAwaiter::Kind::Until, r.time}; }
    Routine&& await_transform(Routine&& child) const noexcept { return static_cast<Routine&&>(child); }
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a child routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() noexcept {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

}  // namespace engine
