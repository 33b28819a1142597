#pragma once

enum class AdBannerPosition { Top = 0, Bottom = 1 };

// The ad values built into the game rather than steered from outside.
struct LocalConfig {
  static constexpr AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
};
