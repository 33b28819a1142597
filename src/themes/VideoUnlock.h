#pragma once

#include "platform/Callback.h"

// The rewarded-video prompt in front of an unlock: asks "Watch video to unlock this item?"; on
// yes plays the shared rewarded video when one is loaded (else says none is available) and
// calls `watched` once that video has rewarded the player and closed. No, or a video closed
// before its reward, calls nothing.
void ShowRewardedVideoPrompt(platform::Callback<> watched);
