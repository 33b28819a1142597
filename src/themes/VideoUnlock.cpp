/*
 * Chains two callbacks behind a yes/no box: the reward only raises a flag, and the close handler
 * acts on it.
 */
#include "themes/VideoUnlock.h"

#include <memory>

#include "control/GameControl.h"
#include "platform/MobileAds.h"

void ShowRewardedVideoPrompt(platform::Callback<> watched) {
  GameControl* control = GameControl::gameControl;
  if (!control) return;
  control->ShowNYMessageBox("Watch video to unlock this item?", [control, watched = std::move(watched)](bool yes) {
    if (!yes) return;
    platform::MobileAds* ads = platform::MobileAds::Current();
    // Checked after the yes, so it reflects the moment of playing.
    if (!ads || !ads->SharedRewardedVideo().IsLoaded()) {
      control->ShowMessageBox("Rewarded video not available, please try again later.");
      return;
    }
    platform::RewardedVideo& video = ads->SharedRewardedVideo();
    // Both handlers outlive this lambda, so they share the flag through the heap.
    auto rewarded = std::make_shared<bool>(false);
    video.onAdRewarded = [rewarded] { *rewarded = true; };
    video.onAdClosed = [rewarded, watched] {
      if (*rewarded && watched) watched();
      *rewarded = false;
    };
    video.Show();
  }, true);
}
