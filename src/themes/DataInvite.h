#pragma once

#include "platform/Singleton.h"

// The invitation state: the two stages of the setting `inviteNotice`.
class DataInvite : public platform::Singleton<DataInvite> {
 public:
  static constexpr int INVITE_NOTICE_OFF = 0;
  static constexpr int INVITE_NOTICE_1 = 1;

  // No theme is locked behind an invitation.
  bool NeedShowInviteLock() const { return false; }
  // An invitation was sent: the prompt is not offered again.
  void DidInvite();
};
