#include "engine/core/Background.h"

#include <algorithm>
#include <vector>

#include "engine/core/Routines.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Call {
  int id;  // 0: cancelled
  double at;
  uint64_t frame;  // the frame it was asked in; it runs in a later one
  std::function<void()> call;
};
std::vector<Call> calls;
constexpr double kTimeSlack = 1e-9;  // the clock is a sum of frame deltas
int nextCallId = 1;

}  // namespace

double Background::now() { return Time::realtimeSinceStartup(); }

RoutineHandle Background::Run(Routine routine) {
  return Routines::Start(std::move(routine), nullptr, Routines::Clock::Background);
}

int Background::After(double seconds, std::function<void()> call) {
  calls.push_back({nextCallId, now() + seconds, Time::frameCount(), std::move(call)});
  return nextCallId++;
}

void Background::Cancel(int id) {
  for (Call& c : calls)
    if (c.id == id) c.id = 0;
}

int Background::pendingCalls() {
  int n = 0;
  for (const Call& c : calls) n += c.id != 0;
  return n;
}

double Background::SecondsToNextCall() {
  double soonest = 1e9;
  for (const Call& c : calls)
    if (c.id != 0) soonest = std::min(soonest, std::max(0.0, c.at - now()));
  return soonest;
}

void Background::Step(double now) {
  const uint64_t frame = Time::frameCount();
  for (size_t i = 0; i < calls.size();) {
    Call& c = calls[i];
    if (c.id == 0) {
      calls.erase(calls.begin() + static_cast<long>(i));
    } else if (c.at <= now + kTimeSlack && c.frame < frame) {
      auto call = std::move(c.call);
      calls.erase(calls.begin() + static_cast<long>(i));
      call();
    } else {
      ++i;
    }
  }
}

void Background::Reset() { calls.clear(); }

}  // namespace engine
