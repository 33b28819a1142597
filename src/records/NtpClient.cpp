/*
 * Holds a local time that ReadNow takes from the network clock or, failing that, the device, and
 * announces a change of date through Refresh, which the frame and resume callbacks share.
 */
#include "records/NtpClient.h"

#include "engine/core/Clock.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "platform/NetworkTime.h"

void NtpClient::OnCreate() {
  now_ = ReadNow();
  lastCheckSecond_ = engine::Clock::UnixSeconds();
}

engine::DateTime NtpClient::ReadNow() {
  if (platform::NetworkTime* network = platform::NetworkTime::Current())
    if (auto unixMs = network->UnixMilliseconds()) return engine::Clock::LocalAt(*unixMs);
  return engine::Clock::LocalNow();
}

bool NtpClient::Refresh() {
  const engine::Date before = now_.date;
  now_ = ReadNow();
  if (now_.date == before) return false;
  // now_ is already replaced at this point, so receivers that ask for today get the new date.
  platform::Messenger::Broadcast(platform::MessageDefine::DayChangedMessage);
  return true;
}

void NtpClient::OnFrame() {
  const int64_t second = engine::Clock::UnixSeconds();
  if (second == lastCheckSecond_) return;
  lastCheckSecond_ = second;
  Refresh();
}

void NtpClient::OnApplicationPause(bool paused) {
  if (!paused) Refresh();
}
