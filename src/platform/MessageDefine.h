#pragma once

#include <string_view>

namespace platform {

// The names of the game's events and the arguments their listeners take.
struct MessageDefine {
  static constexpr std::string_view ShowTableMessage = "ShowTableMessage";                        // bool
  static constexpr std::string_view ShowFinishRateMessage = "ShowFinishRateMessage";              // —
  static constexpr std::string_view ShowFinishInviteMessage = "ShowFinishInviteMessage";          // —
  static constexpr std::string_view ShowDailyWinMedalAniMessage = "ShowDailyWinMedalAniMessage";  // int
  static constexpr std::string_view ShowDailyWinCrownAniMessage = "ShowDailyWinCrownAniMessage";  // Date, bool
  static constexpr std::string_view Show7DayWinCrownAniMessage = "Show7DayWinCrownAniMessage";    // int
  // Sent by the daily clock (NtpClient) when the local date has changed since it last read it.
  static constexpr std::string_view DayChangedMessage = "DayChangedMessage";  // —
  // Sent by the ad facade when a rewarded video has been watched to the end.
  static constexpr std::string_view MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";  // —
};

}  // namespace platform
