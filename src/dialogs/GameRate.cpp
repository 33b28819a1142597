/*
 * Keeps the rating record in memory, loading it on creation and writing it back after each change.
 * IsShowRate counts askings and picks out those that are due, and Rate ends the prompts for good.
 */
#include "dialogs/GameRate.h"

#include "control/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Url.h"
#include "platform/AppInfo.h"

void GameRate::OnCreate() {
  gameRateClass = GameSaveData::Instance()->Load<GameRateClass>(kKey).value_or(GameRateClass{});
}

void GameRate::Save() { GameSaveData::Instance()->Save(kKey, gameRateClass); }

bool GameRate::IsShowRate(bool adIsOpen, int rateInterval) {
  if (!adIsOpen || gameRateClass.isRated) {
    engine::Log("RateController not allow to rate or already rated!");
    return false;
  }
  // Counted and saved even when no prompt follows; an asking turned away above does not count.
  ++gameRateClass.askedRateTimes;
  Save();
  // With an interval of 3, askings 3, 6 and 9 are due. The test for at least 1 comes first and so
  // prevents a remainder by zero.
  const bool show = rateInterval >= 1 && gameRateClass.askedRateTimes % rateInterval == 0;
  engine::Log("RateController IsShowRate show = " + std::string(show ? "True" : "False") +
              ", saveData.askedRateTime = " + std::to_string(gameRateClass.askedRateTimes) +
              ", rate_interval: " + std::to_string(rateInterval));
  return show;
}

void GameRate::Rate(int star) {
  if (IsRatePass(star)) ShowGooglePlayRate();
  engine::Log("RateController Rate star = " + std::to_string(star));
  gameRateClass.isRated = true;
  Save();
}

void GameRate::ShowGooglePlayRate() {
  if (engine::Engine* engine = engine::Engine::current())
    engine::Url::Open(engine->backend(), "market://details?id=" + platform::AppInfo::Get().packageId);
}
