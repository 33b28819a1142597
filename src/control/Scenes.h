#pragma once

#include <optional>
#include <string>

#include "engine/core/Date.h"

// What the command line asks of the game scene.
struct LaunchOptions {
  bool debugDeal = false;             // every free game gets the fixed debug deal
  std::optional<engine::Date> daily;  // start this date's daily deal once the scene runs
  std::optional<int> deal;            // or this free deal's number
  std::string language;               // the texts' language for this run only; empty: the player's
};

// Registers the two scenes (0: start-up, 1: the game) and the templates they use.
void RegisterScenes(LaunchOptions options = {});
