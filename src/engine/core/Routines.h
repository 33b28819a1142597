#pragma once

#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Object;

// The scheduler of every running routine, object-owned and background alike. Driven by the
// engine; game code starts routines through Component::StartRoutine and Background::Run.
class Routines {
 public:
  enum class Clock { Game, Background };

  // Runs `routine` at once up to its first wait. `owner` null: it belongs to no object.
  static RoutineHandle Start(Routine routine, Object* owner, Clock clock,
                             const Component* starter = nullptr);
  static void StopStartedBy(const Component* starter);
  // Stops every routine owned by `root` or by an object under it.
  static void StopOwnedWithin(const Object* root);
  static void StopAll();

  // One pass over the routines waiting for a frame or a time (their clocks read `gameTime` and
  // `backgroundTime`), or for a physics step.
  static void ResumeFrame(uint64_t frame, double gameTime, double backgroundTime);
  static void ResumePhysicsStep(uint64_t step);

  static int running();  // routines started and not yet ended
  // Seconds until the next routine is due by its clock: 0 when one waits for a frame or a physics
  // step; a large number when none waits.
  static double SecondsToNextWake(double gameTime, double backgroundTime);

 private:
  friend class Routine;
  friend class RoutineHandle;
  static void Wait(Routine::Handle frame, Routine::WaitAwaiter::Kind kind, double value);
  static void Stop(uint32_t slot, uint32_t generation);
  static bool Done(uint32_t slot, uint32_t generation);
};

}  // namespace engine
