// What each backdrop costs to rasterise through the SDL backend at the size a 720 x 1280
// portrait screen asks for (the square picture covering the screen, 1282 x 1282 pixels): the
// part of start-up that depends on which backdrop the player chose. One benchmark per
// backdrop file, so that a richer picture shows its price next to the others;
// --backdrops=FOLDER measures another set (an earlier version, say) the same way. Needs a
// display (Xvfb is enough); without one it says so and exits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/sdl/SdlBackend.h"

namespace {

using namespace engine;

constexpr int kSide = 1282;

Backend* backend = nullptr;

void BM_Backdrop(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    const TextureId texture = backend->LoadImage(path, kSide, kSide);
    if (!texture) {
      state.SkipWithError("the backdrop cannot be read");
      return;
    }
    backend->FreeTexture(texture);
  }
  state.counters["KiB"] = double(std::filesystem::file_size(path)) / 1024;
}

std::vector<std::filesystem::path> BackdropFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  const std::regex name("BG[0-9]+\\.svg");
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (std::regex_match(entry.path().filename().string(), name)) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = TOLVAREN_SOURCE_DIR "/assets/Textures/UI/BG";
  const std::string flag = "--backdrops=";
  int kept = 1;  // the benchmark library sees every argument but ours
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(flag, 0) == 0)
      folder = arg.substr(flag.size());
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  auto created = sdl::CreateBackend({.windowSize = {720, 1280}});
  if (!created.backend) {
    std::printf("bench_backdrop_raster skipped: no display can be opened: %s\n",
                created.error.c_str());
    return 0;
  }
  created.backend->SetQuickRasters(false);  // the whole raster is what a backdrop costs
  backend = created.backend.get();
  for (const auto& file : BackdropFiles(folder))
    benchmark::RegisterBenchmark(("BM_Backdrop/" + file.stem().string()).c_str(), BM_Backdrop,
                                 file.string())
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  backend = nullptr;
  return 0;
}
