// One engine frame on the headless backend with a table's worth of objects, and the
// allocations a steady-state frame makes (there should be none).
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/headless/HeadlessBackend.h"

#include "AllocationCounter.h"

using bench::allocations;

namespace {

using namespace engine;

// Something that looks at the clock every frame, as a pile or a bar does.
struct Ticker : Component {
  float elapsed = 0;
  void OnFrame() override { elapsed += 0.001f; }
};

struct Blinker : Component {
  int ticks = 0;
  Routine Blink() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
      co_await Seconds{0.05};
    }
  }
  void OnStart() override { StartRoutine(Blink()); }
};

// 500 objects: 50 piles of 9 children, plus 50 loose ones; 100 looping position tweens;
// a ticker on every pile; `routines` objects run a routine each.
void BuildTable(int routines) {
  int made = 0, tweens = 0;
  for (int pile = 0; pile < 50; ++pile) {
    Object* root = Object::Create("pile");
    root->AddComponent<Ticker>();
    ++made;
    for (int card = 0; card < 9; ++card, ++made) {
      Object* child = Object::Create("card", root);
      if (tweens < 100) {
        auto* tween = child->AddComponent<TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {100, static_cast<float>(card) * 30, 0};
        tween->duration = 0.2f + 0.01f * static_cast<float>(card);
        tween->style = TweenStyle::Loop;
        ++tweens;
      }
    }
  }
  for (; made < 500; ++made) {
    Object* loose = Object::Create("loose");
    if (routines > 0) {
      loose->AddComponent<Blinker>();
      --routines;
    }
  }
}

// Creates and destroys one object a frame: the control that shows the counter counts.
struct Spawner : Component {
  void OnFrame() override { Object::Destroy(Object::Create("spark")); }
};

void Measure(benchmark::State& state, int routines, bool spawn = false) {
  HeadlessBackend backend;
  Engine engine(backend);
  BuildTable(routines);
  if (spawn) Object::Create("spawner")->AddComponent<Spawner>();
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);  // starts, first growth of every list
  const long before = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
}

void BM_EngineFrame(benchmark::State& state) { Measure(state, 0); }
void BM_EngineFrameWithRoutines(benchmark::State& state) { Measure(state, 50); }
void BM_EngineFrameCreatingAnObject(benchmark::State& state) { Measure(state, 0, true); }

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameWithRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameCreatingAnObject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
