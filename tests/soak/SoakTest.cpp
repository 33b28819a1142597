// A long run of random play: TOLVAREN_SOAK_GAMES games (50 unless set), each dealt, played by the
// random player for a while and then undone move by move back to its last deal, restart or
// restore. TOLVAREN_SOAK_SEED picks another run.
#include <cstdlib>
#include <string>

#include "SoakFixture.h"
#include "control/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}
}  // namespace

TEST_F(SoakFixture, RandomPlayKeepsTheTableWholeAndUndoBringsBackTheStart) {
  const int games = FromEnvironment("TOLVAREN_SOAK_GAMES", 50);
  const auto seed = static_cast<uint32_t>(FromEnvironment("TOLVAREN_SOAK_SEED", 1));
  rng.seed(seed);
  engine::Random::Seed(seed);
  engine::LogCapture quiet;
  int played = 0;
  while (played < games && fault().empty() && !HasFatalFailure()) {
    GameSetting::Instance()->cardMode = std::uniform_int_distribution<int>(0, 1)(rng) ? 3 : 1;
    DealNewGame();
    const int start = deals;
    // Mostly short games; one in four long and played to win.
    playToWin = std::bernoulli_distribution(0.25)(rng);
    const int length = playToWin ? std::uniform_int_distribution<int>(600, 1500)(rng) : std::uniform_int_distribution<int>(20, 160)(rng);
    while (actionsSinceDeal < length && fault().empty() && !HasFatalFailure()) Act();
    played += deals - start + 1;
    if (!control->isWin) CheckUndo();
  }
  EXPECT_EQ(fault(), "") << "after " << played << " games";
  std::printf("%d games, %d won, %lld frames\n", played, wins, static_cast<long long>(frames()));
}
