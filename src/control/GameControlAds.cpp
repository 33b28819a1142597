// GameControl: the prompt in front of a rewarded video.
#include "control/GameControl.h"
#include "services/AdSdk.h"

void GameControl::ShowRewardedVideoPrompt(platform::Callback<> finishCallback) {
  ShowNYMessageBox(
      "Watch video to unlock this item?",
      [this, finishCallback = std::move(finishCallback)](bool yes) {
        if (!yes) return;
        AdSdk& ads = *AdSdk::Instance();
        // Readiness is checked only after a yes, so a player who agrees while no video is loaded
        // gets a message instead and finishCallback is not passed on.
        if (!ads.IsVideoReady()) {
          ShowMessageBox("Rewarded video not available, please try again later.");
          return;
        }
        ads.ShowRewardedVideo(finishCallback);
      },
      true);
}
