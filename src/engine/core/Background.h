#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace engine {

// Routines and delayed calls that belong to no object (ad start-up and retries). Its clock runs
// from application start; the engine steps it once per frame, after the object routines.
class Background {
 public:
  static double now();
  // Runs the routine at once up to its first wait; Seconds and ResumeAt read this clock.
  static RoutineHandle Run(Routine routine);
  // Calls `call` once the clock has advanced by `seconds` (in a later frame). Returns an id.
  // Main thread only.
  static int After(double seconds, std::function<void()> call);
  // Hands `call` to the main loop from any thread (an SDK's, a worker's): it runs in the next
  // step, before the delayed calls; calls posted arrive in the order they were posted.
  static void Post(std::function<void()> call);
  static void Cancel(int id);
  static int pendingCalls();
  static double SecondsToNextCall();  // a large number when none is pending

 private:
  friend class Engine;
  static void Step(double now);
  static void Reset();
};

}  // namespace engine
