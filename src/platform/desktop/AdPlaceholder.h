#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/Callback.h"
#include "platform/MobileAds.h"
#include "platform/desktop/StandInAds.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace platform {

// What a stand-in ad draws over the game: a strip reading "Advertisement", which steps aside
// while a screen of the game is open over the table, or a screen of its own with a close
// button that is always on screen. It plays no sound and sells nothing.
class AdPlaceholder : public engine::Component {
 public:
  enum class Kind { Banner, Interstitial, RewardedVideo };
  // Above every screen of the game, under its message boxes' range: banner, interstitial, video.
  static constexpr int kBannerDepth = 2800, kInterstitialDepth = 2810, kVideoDepth = 2820;
  static constexpr int kBannerWidth = 320, kBannerHeight = 50;  // the standard banner, in pixels

  // Builds one under the current UI root, shown; null when no UI root exists.
  static AdPlaceholder* Create(Kind kind, const StandInAdSettings& settings, AdPosition position);

  Callback<> onClosed;        // the player closed it; it is gone
  Callback<> onCountdownEnd;  // a video's countdown ran out; it is gone
  Callback<> onGone;          // its object is being destroyed, for whatever reason

  // Takes it off the screen for good.
  void Remove();

  Kind kind = Kind::Banner;
  AdPosition position = AdPosition::Bottom;
  const StandInAdSettings* settings = nullptr;
  engine::Sprite* strip = nullptr;  // the banner's or the screen's box
  engine::Label* text = nullptr;    // the banner's
  engine::Button* closeButton = nullptr;
  engine::Label* countdown = nullptr;

 protected:
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  engine::Routine CountDown();
  void PlaceBanner();
  void Close();
};

}  // namespace platform
