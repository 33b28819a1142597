#pragma once

#include <string>

#include "engine/data/Json.h"
#include "platform/Singleton.h"

// Whether the player has rated the game, and how often a rating prompt was considered.
struct GameRateClass {
  int askedRateTimes = 0;
  bool isRated = false;
  TOLVAREN_JSON_RECORD(GameRateClass, askedRateTimes, isRated)
};

// The rating record, stored under "GameRateClass", and the store page of the game.
class GameRate : public platform::Singleton<GameRate> {
 public:
  static constexpr const char* kKey = "GameRateClass";

  GameRateClass gameRateClass;

  bool rated() const { return gameRateClass.isRated; }
  void Save();
  // Whether a rating prompt is due: with ads open and no rating yet, every `rateInterval`-th
  // time it is asked (never when the interval is below 1). Each such asking is counted.
  bool IsShowRate(bool adIsOpen, int rateInterval);
  static bool IsRatePass(int star) { return star > 3; }
  // Four or five stars open the store page; any rating is remembered.
  void Rate(int star);
  static void ShowGooglePlayRate();

 protected:
  // A missing or unreadable record is a player who has not rated (saved at its first change).
  void OnCreate() override;
};
