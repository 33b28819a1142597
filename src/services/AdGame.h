#pragma once

#include <string>

#include "engine/data/Json.h"

// One promoted app as the more-games list stores it.
struct AdGame {
  std::string mAppName;
  std::string mAppDesc;
  std::string mAppId;      // the app's package id
  bool mInstalled = false;  // found among the installed packages at the last refresh
  bool mRewarded = false;   // a reward for it was granted; never kept for an app not installed
  TOLVAREN_JSON_RECORD(AdGame, mAppName, mAppDesc, mAppId, mInstalled, mRewarded)
};
