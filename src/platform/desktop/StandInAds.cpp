/*
 * Times a pretended ad load with one background call, whose id doubles as the flag that a load is
 * under way.
 */
#include "platform/desktop/StandInAds.h"

#include <utility>

#include "engine/core/Background.h"

namespace platform {

void StandInLoad::Start(Callback<> loaded, Callback<std::string> failed) {
  Cancel();
  // Compared before the increment: with failFirstLoads at 2, loads begun at started_ 0 and 1 fail
  // and the third succeeds.
  const bool fails = started_ < settings_.failFirstLoads;
  ++started_;
  pendingCall_ = engine::Background::After(settings_.loadSeconds, [this, fails, loaded = std::move(loaded),
                                                                   failed = std::move(failed)] {
    // Cleared before the callbacks run, so either of them may call Start again.
    pendingCall_ = 0;
    if (fails) {
      if (failed) failed("No fill (stand-in load " + std::to_string(started_) + " set to fail)");
    } else if (loaded) {
      loaded();
    }
  });
}

void StandInLoad::Cancel() {
  if (pendingCall_) engine::Background::Cancel(pendingCall_);
  pendingCall_ = 0;
}

}  // namespace platform
