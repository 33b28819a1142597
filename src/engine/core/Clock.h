#pragma once

#include <cstdint>

#include "engine/core/Date.h"

namespace engine {

// Wall-clock time: the system's, or a fixed one set by a test.
class Clock {
 public:
  static int64_t UnixSeconds();       // UTC
  static int64_t UnixMilliseconds();  // UTC
  static DateTime LocalNow();         // through the system's time zone (localtime_r)
  // The local date and time of another instant (e.g. a time read from the network).
  static DateTime LocalAt(int64_t unixMilliseconds);
  static Date LocalToday() { return LocalNow().date; }
  // Local time in milliseconds since 1970-01-01 00:00 local; for measuring short intervals.
  static int64_t LocalMilliseconds();

  // A fixed clock for tests: Unix time in milliseconds and the local offset from UTC.
  static void SetFixed(int64_t unixMilliseconds, int utcOffsetSeconds);
  static void Advance(int64_t milliseconds);  // moves a fixed clock on
  static void UseSystem();
  static bool fixed();
};

// Sets a fixed clock for its lifetime (tests).
class FixedClock {
 public:
  FixedClock(int64_t unixSeconds, int utcOffsetSeconds = 0) {
    Clock::SetFixed(unixSeconds * 1000, utcOffsetSeconds);
  }
  ~FixedClock() { Clock::UseSystem(); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  void AdvanceSeconds(double seconds) { Clock::Advance(static_cast<int64_t>(seconds * 1000)); }
};

}  // namespace engine
