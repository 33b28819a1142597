// Drawing through the engine's Present against the same textures drawn with bare SDL calls,
// in one run, plus what an idle frame costs. Needs a display (Xvfb is enough); without one
// it says so and exits.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlBackend.h"

namespace {

using namespace engine;

constexpr int kCards = 52;

struct Table {
  std::unique_ptr<sdl::SdlBackend> backend;
  DrawList list;
};

Table* table = nullptr;

// A backdrop filling the screen and 52 cards: seven fanned columns of 1 to 7 and the other 24
// stacked as the stock; each card its own texture, at the pixel size of a 1280-unit-high table.
void Build(Table& t) {
  Size screen = t.backend->screenSize();
  float unit = screen.h / 1280.f;
  int cardW = int(92 * unit), cardH = int(128 * unit);
  std::string assets = TOLVAREN_SOURCE_DIR "/assets/";
  TextureId backdrop = t.backend->LoadImage(assets + "Textures/UI/BG/BG01.svg", screen.w, screen.h);
  Size bs = t.backend->TextureSize(backdrop);
  t.list.clear = {0, 0, 0, 1};
  t.list.items.push_back({backdrop, {}, {0, 0, float(bs.w), float(bs.h)}, {}, 0, {}});
  int card = 0;
  for (int column = 0; column < 7; ++column)
    for (int row = 0; row <= column; ++row, ++card) {
      TextureId face = t.backend->LoadImage(assets + "atlas/cards/Card-Front.svg", cardW, cardH);
      t.list.items.push_back({face, {}, {(8 + column * 100) * unit, (300 + row * 40) * unit,
                                         float(cardW), float(cardH)}, {}, 0, {}});
    }
  while (card++ < kCards) {
    TextureId face = t.backend->LoadImage(assets + "atlas/cards/Card-Front.svg", cardW, cardH);
    t.list.items.push_back(
        {face, {}, {608 * unit, 120 * unit, float(cardW), float(cardH)}, {}, 0, {}});
  }
}

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// The same picture with nothing but SDL: the textures and rectangles gathered beforehand.
struct BareTable {
  explicit BareTable(const Table& t) : renderer(t.backend->renderer()) {
    for (const DrawItem& item : t.list.items) {
      textures.push_back(t.backend->sdlTexture(item.texture));
      rects.push_back({item.dst.x, item.dst.y, item.dst.w, item.dst.h});
    }
  }
  void Draw() const {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (size_t i = 0; i < textures.size(); ++i)
      SDL_RenderCopyExF(renderer, textures[i], nullptr, &rects[i], 0, nullptr, SDL_FLIP_NONE);
    SDL_RenderPresent(renderer);
  }
  SDL_Renderer* renderer;
  std::vector<SDL_Texture*> textures;
  std::vector<SDL_FRect> rects;
};

// The same list presented again: the engine finds nothing changed and draws nothing.
void BM_PresentThroughEngine(benchmark::State& state) {
  for (auto _ : state) table->backend->Present(table->list);
  state.counters["items"] = double(table->list.items.size());
}

void BM_BareSdl(benchmark::State& state) {
  BareTable bare(*table);
  for (auto _ : state) bare.Draw();
}

// Engine and bare frames taken in turns, so that the load of a shared machine falls on both
// alike; the ratio is of the summed times. Wall time and the CPU time of the whole process
// (the software rasteriser's threads included). Each engine frame changes the picture as
// `change` says; bare SDL draws the whole picture every frame, as it must.
template <class Change>
void EngineOverBareSdl(benchmark::State& state, Change change) {
  BareTable bare(*table);
  sdl::SdlBackend& backend = *table->backend;
  double engineWall = 0, bareWall = 0, engineCpu = 0, bareCpu = 0;
  int frame = 0;
  for (auto _ : state) {
    change(table->list, ++frame);
    double wall0 = backend.Now(), cpu0 = ProcessSeconds();
    backend.Present(table->list);
    double wall1 = backend.Now(), cpu1 = ProcessSeconds();
    bare.Draw();
    double wall2 = backend.Now(), cpu2 = ProcessSeconds();
    engineWall += wall1 - wall0;
    bareWall += wall2 - wall1;
    engineCpu += cpu1 - cpu0;
    bareCpu += cpu2 - cpu1;
  }
  double frames = double(state.iterations());
  state.counters["engine_ms"] = 1e3 * engineWall / frames;
  state.counters["bare_ms"] = 1e3 * bareWall / frames;
  state.counters["engine_cpu_ms"] = 1e3 * engineCpu / frames;
  state.counters["bare_cpu_ms"] = 1e3 * bareCpu / frames;
  state.counters["ratio_wall"] = engineWall / bareWall;
  state.counters["ratio_cpu"] = engineCpu / bareCpu;
}

// A card glides: the top card of the last column moves a pixel a frame, back and forth.
void BM_EngineOverBareSdl(benchmark::State& state) {
  EngineOverBareSdl(state, [](DrawList& list, int frame) {
    list.items[28].dst.x += (frame / 40) % 2 ? -1.f : 1.f;
  });
}

// Everything changes (a new backdrop, a resize): every item moves a pixel, so the whole picture
// is drawn again, as bare SDL draws it.
void BM_EngineFullRedrawOverBareSdl(benchmark::State& state) {
  EngineOverBareSdl(state, [](DrawList& list, int frame) {
    for (DrawItem& item : list.items) item.dst.y += frame % 2 ? 1.f : -1.f;
  });
}

// One second of an idle table: events polled and nothing drawn, `wakes` times, waiting between
// them as the engine does (`waitForEvents`) or sleeping as a fixed-rate loop does.
void IdleSecond(benchmark::State& state, int wakes, bool waitForEvents) {
  sdl::SdlBackend& backend = *table->backend;
  std::vector<InputEvent> events;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    double startWall = backend.Now(), startCpu = ProcessSeconds();
    double next = startWall;
    for (int frame = 0; frame < wakes; ++frame) {
      events.clear();
      backend.PollEvents(events);
      next += 1.0 / wakes;
      if (waitForEvents)
        backend.WaitForEventsUntil(next);
      else
        backend.SleepUntil(next);
    }
    cpu += ProcessSeconds() - startCpu;
    wall += backend.Now() - startWall;
  }
  state.counters["core_share_percent"] = 100 * cpu / wall;
}

void BM_IdleSecondAtSixtyFrames(benchmark::State& state) { IdleSecond(state, 60, false); }
void BM_IdleSecondWaitingForEvents(benchmark::State& state) {
  IdleSecond(state, int(1 / Engine::kIdleWait), true);
}

BENCHMARK(BM_PresentThroughEngine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdl)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineOverBareSdl)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFullRedrawOverBareSdl)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSecondAtSixtyFrames)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSecondWaitingForEvents)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  auto created = sdl::CreateBackend({.windowSize = {720, 1280}});
  if (!created.backend) {
    std::printf("bench_sdl_draw skipped: no display can be opened: %s\n", created.error.c_str());
    return 0;
  }
  Table t{std::move(created.backend), {}};
  table = &t;
  Build(t);
  Size screen = t.backend->screenSize();
  std::printf("screen %dx%d pixels, %zu items\n", screen.w, screen.h, t.list.items.size());

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  table = nullptr;
  return 0;
}
