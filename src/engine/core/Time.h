#pragma once

#include <cstdint>

namespace engine {

// Frame time, set by the engine at the start of each frame. During physics steps deltaTime is
// the fixed step and time is the physics clock.
class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;

  static float deltaTime() { return inPhysicsStep_ ? fixedDeltaTime : deltaTime_; }
  static double time() { return inPhysicsStep_ ? fixedTime_ : time_; }
  static double fixedTime() { return fixedTime_; }
  static uint64_t frameCount() { return frameCount_; }          // 1 during the first frame
  static uint64_t physicsStepCount() { return physicsSteps_; }
  static double realtimeSinceStartup() { return realtime_; }    // backend clock at frame start

 private:
  friend class Engine;
  static void Reset() {
    deltaTime_ = 0;
    time_ = fixedTime_ = realtime_ = 0;
    frameCount_ = physicsSteps_ = 0;
    inPhysicsStep_ = false;
  }
  static inline float deltaTime_ = 0;
  static inline double time_ = 0;
  static inline double fixedTime_ = 0;
  static inline double realtime_ = 0;
  static inline uint64_t frameCount_ = 0;
  static inline uint64_t physicsSteps_ = 0;
  static inline bool inPhysicsStep_ = false;
};

}  // namespace engine
