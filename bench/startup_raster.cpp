// What start-up spends on rasterising art, with the SDL backend: the game scene's first frame,
// then from a fresh UI system through the first deal to the first dealt table frame, and, for
// comparison, what rasterising every card sprite and every backdrop up front would cost. Time
// inside the backend's image loads is counted apart from the rest of the frames. Needs a
// display (Xvfb is enough); without one it says so and exits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "control/GameControl.h"
#include "control/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Files.h"
#include "engine/data/Localization.h"
#include "engine/data/PrefsStore.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/TextureResource.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "platform/Singleton.h"

namespace {

using namespace engine;

const std::filesystem::path kAssets = TOLVAREN_SOURCE_DIR "/assets";

// The SDL backend, with the time spent in image loads and the pixels they made counted.
class CountingBackend : public Backend {
 public:
  explicit CountingBackend(Backend& inner) : inner_(inner) {}
  double loadSeconds = 0;
  long loads = 0;
  double pixels = 0;
  void ResetCounts() { loadSeconds = 0, loads = 0, pixels = 0; }

  TextureId LoadImage(const std::string& path, int w, int h) override {
    const auto start = std::chrono::steady_clock::now();
    const TextureId texture = inner_.LoadImage(path, w, h);
    loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++loads;
    const Size size = inner_.TextureSize(texture);
    pixels += double(size.w) * size.h;
    return texture;
  }

  const char* name() const override { return inner_.name(); }
  Size screenSize() const override { return inner_.screenSize(); }
  void SetWindowShape(bool portrait) override { inner_.SetWindowShape(portrait); }
  void MoveToBackground() override { inner_.MoveToBackground(); }
  void PollEvents(std::vector<InputEvent>& out) override { inner_.PollEvents(out); }
  double Now() const override { return inner_.Now(); }
  void SleepUntil(double seconds) override { inner_.SleepUntil(seconds); }
  std::string userDataFolder() const override { return {}; }
  float pixelDensity() const override { return inner_.pixelDensity(); }
  TextureId CreateTexture(int w, int h, const uint32_t* rgba) override {
    return inner_.CreateTexture(w, h, rgba);
  }
  std::optional<Pixels> DecodeImage(const std::string& path, int shortSide) override {
    return inner_.DecodeImage(path, shortSide);
  }
  Size TextureSize(TextureId texture) const override { return inner_.TextureSize(texture); }
  void FreeTexture(TextureId texture) override { inner_.FreeTexture(texture); }
  TextureId RenderText(const TextStyle& style, const std::string& utf8) override {
    return inner_.RenderText(style, utf8);
  }
  Size MeasureText(const TextStyle& style, const std::string& utf8) override {
    return inner_.MeasureText(style, utf8);
  }
  void Present(const DrawList& list) override { inner_.Present(list); }
  SoundId LoadSound(const std::string& path) override { return inner_.LoadSound(path); }
  int OpenChannel() override { return inner_.OpenChannel(); }
  void Play(int channel, SoundId sound, float volume) override {
    inner_.Play(channel, sound, volume);
  }
  bool IsPlaying(int channel) const override { return inner_.IsPlaying(channel); }
  bool OpenUrl(const std::string&) override { return false; }
  std::string PreferredLocale() const override { return inner_.PreferredLocale(); }

 private:
  Backend& inner_;
};

CountingBackend* backend = nullptr;

// A fresh engine and UI system each run, so every sprite is rasterised again.
struct Run {
  Run() : engine(*backend), ui(engine, kAssets.string()) {
    PrefsStore::Install(PrefsStore::OpenInMemory());
    RegisterScenes();
  }
  ~Run() {
    engine.Shutdown();
    platform::Singletons::ForgetAll();
  }
  Engine engine;
  UISystem ui;
};

// Each iteration a fresh run loads the game scene and draws its first frame, then runs `then`
// (given the run, and a list whose copies are freed with the run, untimed); the art made on the
// way is reported.
template <class Then>
void MeasureGameScene(benchmark::State& state, Then then) {
  double loadSeconds = 0, pixels = 0;
  long loads = 0;
  for (auto _ : state) {
    backend->ResetCounts();
    {
      Run run;
      std::vector<std::shared_ptr<RasterCopy>> kept;
      SceneManager::Load(1);
      run.engine.Step(1.0 / 60);
      then(run, kept);
      state.PauseTiming();
    }
    state.ResumeTiming();
    loadSeconds += backend->loadSeconds, loads += backend->loads, pixels += backend->pixels;
  }
  const double runs = double(state.iterations());
  state.counters["raster_ms"] = 1000 * loadSeconds / runs;
  state.counters["images"] = double(loads) / runs;
  state.counters["megapixels"] = pixels / runs / 1e6;
}

// The game scene's first frame: the backdrop and the piles' outlines, before any card shows.
void BM_GameSceneFirstFrame(benchmark::State& state) {
  MeasureGameScene(state, [](Run&, auto&) {});
}

// The game scene's first frame, the first deal and the frame that shows it dealt.
void BM_StartToFirstDealtTable(benchmark::State& state) {
  long frames = 0;
  MeasureGameScene(state, [&frames](Run& run, auto&) {
    GameControl::gameControl->StartNewGame();
    for (int frame = 0; frame < 2000 && GameControl::gameControl->autoPlaying; ++frame, ++frames)
      run.engine.Step(1.0 / 60);
    run.engine.Step(1.0 / 60);
  });
  state.counters["frames"] = double(frames) / double(state.iterations());
}

// Every sprite of the card atlas (both face styles, every back) and every backdrop, at the
// table's pixel scale: what start-up would pay if it made all the art at once.
void BM_EveryCardSpriteAndBackdrop(benchmark::State& state) {
  std::vector<std::string> sprites;
  for (const auto& file : std::filesystem::directory_iterator(kAssets / "atlas" / "cards"))
    if (file.path().extension() == ".svg" || file.path().extension() == ".png")
      sprites.push_back(file.path().stem().string());
  MeasureGameScene(state, [&sprites](Run& run, std::vector<std::shared_ptr<RasterCopy>>& backdrops) {
    const float ppu = UIRoot::Find()->pixelsPerUnit();
    Atlas& cards = run.ui.atlas("cards");
    for (const std::string& sprite : sprites)
      benchmark::DoNotOptimize(cards.Frame(sprite, ppu, *backend));
    const Size screen = backend->screenSize();
    for (const auto& backdrop : run.ui.textures().LoadAll("Textures/UI/BG"))
      if (!backdrop->name().ends_with("-thumb")) backdrops.push_back(backdrop->Raster(screen.w, screen.h));
  });
}

BENCHMARK(BM_GameSceneFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstDealtTable)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryCardSpriteAndBackdrop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  auto created = sdl::CreateBackend({.windowSize = {720, 1280}});
  if (!created.backend) {
    std::printf("bench_startup_raster skipped: no display can be opened: %s\n",
                created.error.c_str());
    return 0;
  }
  Files::SetAssetsRoot(kAssets);
  Localization::Main().Load(kAssets / "localization.csv");
  CountingBackend counting(*created.backend);
  backend = &counting;
  const Size screen = counting.screenSize();
  std::printf("screen %dx%d pixels\n", screen.w, screen.h);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  backend = nullptr;
  return 0;
}
