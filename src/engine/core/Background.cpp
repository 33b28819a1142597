#include "engine/core/Background.h"

#include <algorithm>
#include <mutex>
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

std::mutex postedMutex;
std::vector<std::function<void()>> posted;  // guarded by postedMutex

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
  {
    std::lock_guard lock(postedMutex);
    if (!posted.empty()) return 0;
  }
  double soonest = 1e9;
  for (const Call& c : calls)
    if (c.id != 0) soonest = std::min(soonest, std::max(0.0, c.at - now()));
  return soonest;
}

void Background::Post(std::function<void()> call) {
  std::lock_guard lock(postedMutex);
  posted.push_back(std::move(call));
}

void Background::Step(double now) {
  std::vector<std::function<void()>> arrived;
  {
    std::lock_guard lock(postedMutex);
    arrived.swap(posted);
  }
  // Outside the lock, so a call may post again (for the next step) without waiting on itself.
  for (auto& call : arrived) call();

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

void Background::Reset() {
  calls.clear();
  std::lock_guard lock(postedMutex);
  posted.clear();
}

}  // namespace engine
