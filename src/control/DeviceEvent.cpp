/*
 * Polls the screen's orientation in a routine and calls back when a turn differs from the last one
 * recorded.
 */
#include "control/DeviceEvent.h"

namespace {
bool IsTurn(engine::DeviceOrientation o) {
  return o != engine::DeviceOrientation::Unknown && o != engine::DeviceOrientation::FaceUp &&
         o != engine::DeviceOrientation::FaceDown;
}
}  // namespace

void DeviceEvent::Init(platform::Callback<engine::DeviceOrientation> callback, bool lockChange) {
  callback_ = std::move(callback);
  lockChange_ = lockChange;
  recorded_ = engine::Screen::deviceOrientation();
  // Stopping the earlier routine keeps a repeated Init from leaving two watchers running.
  watch_.Stop();
  watch_ = StartRoutine(Watch());
}

engine::Routine DeviceEvent::Watch() {
  while (isAlive) {
    co_await engine::Seconds{CheckDelay};
    // Turns made while locked stay unrecorded, so one that still holds after unlocking is reported
    // then.
    if (lockChange_) continue;
    const engine::DeviceOrientation now = engine::Screen::deviceOrientation();
    if (!IsTurn(now) || now == recorded_) continue;
    recorded_ = now;
    if (callback_) callback_(now);
  }
}
