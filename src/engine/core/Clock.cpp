/*
 * Supplies wall-clock time from the system or from one fixed instant. Readings start as UTC
 * milliseconds, ToLocal shifts them by the offset that holds at that instant, and LocalAt splits
 * the result into date and time of day. The fixed state is a plain global with no lock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct Fixed {
  bool on = false;
  int64_t unixMs = 0;
  int offsetSeconds = 0;
};
Fixed fixedClock;

// Rounds down where C++ division rounds towards zero, so instants before 1970 land in the right
// second and day: -1 over 1000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Offset of local time from UTC at the given instant, in seconds.
int LocalOffsetSeconds(int64_t unixSeconds) {
  if (fixedClock.on) return fixedClock.offsetSeconds;
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // The offset is looked up for this instant rather than for now, so it follows daylight saving
  // changes.
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

// Milliseconds since 1970-01-01 00:00 local time.
int64_t ToLocal(int64_t unixMs) { return unixMs + int64_t{LocalOffsetSeconds(FloorDiv(unixMs, 1000))} * 1000; }

}  // namespace

int64_t Clock::UnixMilliseconds() {
  if (fixedClock.on) return fixedClock.unixMs;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::UnixSeconds() { return FloorDiv(UnixMilliseconds(), 1000); }

int64_t Clock::LocalMilliseconds() { return ToLocal(UnixMilliseconds()); }

DateTime Clock::LocalNow() { return LocalAt(UnixMilliseconds()); }

DateTime Clock::LocalAt(int64_t unixMilliseconds) {
  const int64_t local = ToLocal(unixMilliseconds);
  const int64_t days = FloorDiv(local, 86'400'000);
  // Because days is rounded down, this stays between 0 and 86,399,999: local = -1 gives day -1 and
  // 86,399,999, which is 23:59:59.999.
  const int64_t msOfDay = local - days * 86'400'000;
  DateTime out;
  out.date = Date::FromDaysSinceEpoch(static_cast<long>(days));
  out.hour = static_cast<int>(msOfDay / 3'600'000);
  out.minute = static_cast<int>(msOfDay / 60'000 % 60);
  out.second = static_cast<int>(msOfDay / 1000 % 60);
  out.millisecond = static_cast<int>(msOfDay % 1000);
  return out;
}

void Clock::SetFixed(int64_t unixMilliseconds, int utcOffsetSeconds) {
  fixedClock = {true, unixMilliseconds, utcOffsetSeconds};
}

void Clock::Advance(int64_t milliseconds) {
  if (fixedClock.on) fixedClock.unixMs += milliseconds;
}

void Clock::UseSystem() { fixedClock = {}; }

bool Clock::fixed() { return fixedClock.on; }

}  // namespace engine
