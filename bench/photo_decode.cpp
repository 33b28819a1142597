// A player's photo as a backdrop, with the SDL backend: the decode and scaling that run on a
// worker thread, and the texture upload that is left to the main thread (the only part a frame
// waits for). The photo is the file named by TOLVAREN_PHOTO (a 24-megapixel JPEG, say); the
// screen is 720 × 1280, so the result's shorter side is 1280. Needs a display (Xvfb is enough).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/sdl/SdlBackend.h"
#include "engine/ui/ImageInfo.h"

namespace {

using namespace engine;

Backend* backend = nullptr;
std::string photo;

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
double StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  double value = 0;
  while (status >> key) {
    if (key == std::string(field) + ":") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

constexpr int kShortSide = 1280;

void BM_DecodeAndScaleOffTheMainThread(benchmark::State& state) {
  const double rssBefore = StatusKb("VmRSS");
  std::optional<Pixels> pixels;
  for (auto _ : state) {
    pixels = backend->DecodeImage(photo, kShortSide);
    benchmark::DoNotOptimize(pixels);
  }
  if (!pixels) {
    state.SkipWithError("the photo cannot be read");
    return;
  }
  const auto own = ReadImageInfo(photo);
  state.counters["photo_megapixels"] = own ? own->size.x * own->size.y / 1e6 : 0;
  state.counters["kept_megapixels"] = double(pixels->w) * pixels->h / 1e6;
  state.counters["kept_MB"] = double(pixels->rgba.size()) * 4 / 1e6;
  state.counters["peak_rise_MB"] = (StatusKb("VmHWM") - rssBefore) / 1e3;
}

void BM_UploadOnTheMainThread(benchmark::State& state) {
  const std::optional<Pixels> pixels = backend->DecodeImage(photo, kShortSide);
  if (!pixels) {
    state.SkipWithError("the photo cannot be read");
    return;
  }
  for (auto _ : state) {
    const TextureId texture = backend->CreateTexture(pixels->w, pixels->h, pixels->rgba.data());
    benchmark::DoNotOptimize(texture);
    backend->FreeTexture(texture);
  }
}

BENCHMARK(BM_DecodeAndScaleOffTheMainThread)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UploadOnTheMainThread)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const char* file = std::getenv("TOLVAREN_PHOTO");
  if (!file || !*file) {
    std::printf("bench_photo_decode skipped: TOLVAREN_PHOTO names no photo\n");
    return 0;
  }
  photo = file;
  auto created = sdl::CreateBackend({.windowSize = {720, 1280}});
  if (!created.backend) {
    std::printf("bench_photo_decode skipped: no display can be opened: %s\n", created.error.c_str());
    return 0;
  }
  backend = created.backend.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
