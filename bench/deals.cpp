// Reading a deal table, and a frame of the game scene while a deal is laid out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "control/GameControl.h"
#include "control/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/HeadlessGame.h"
#include "table/DealCardsAni.h"
#include "table/SolvableData.h"

namespace {

const std::filesystem::path kAssets = HeadlessGame::Assets();

void BM_ReadFreeDealTable(benchmark::State& state) {
  std::ifstream in(kAssets / "StreamingAssets" / SolvableData::kNormalFile, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t lines = 0;
  for (auto _ : state) {
    auto table = SolvableData::ReadTable(text, SolvableData::kNormalFile);
    lines = table.size();
    benchmark::DoNotOptimize(table);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadFreeDealTable)->Unit(benchmark::kMicrosecond);

// Frames while the deal animation runs; a new free game starts whenever one has been dealt.
void BM_FrameWhileDealing(benchmark::State& state) {
  engine::LogCapture quiet;
  HeadlessGame game;
  game.Start();
  RegisterScenes();
  engine::SceneManager::Load(1);
  while (!SolvableData::Instance()->loaded()) {
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  GameControl& control = *GameControl::gameControl;
  int deals = 0;
  for (auto _ : state) {
    if (!control.autoPlaying) {
      control.StartNewGame();
      ++deals;
    }
    game.Step();
  }
  state.counters["deals"] = deals;
}
BENCHMARK(BM_FrameWhileDealing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
