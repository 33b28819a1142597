// The cost of the preferences store's writes as the game makes them: one integer, one string
// (a saved pile's JSON), and the nineteen-key settings save, each committed and synced.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "control/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/Singleton.h"

namespace {

namespace fs = std::filesystem;

// A store file of its own in a fresh folder, installed as the current store.
class BenchStore {
 public:
  BenchStore()
      : folder_(fs::temp_directory_path() / ("tolvaren-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    previous_ = engine::PrefsStore::Install(engine::PrefsStore::Open(folder_));
  }
  ~BenchStore() {
    engine::PrefsStore::Install(std::move(previous_));
    fs::remove_all(folder_);
  }
  engine::PrefsStore& store() { return engine::PrefsStore::Current(); }

 private:
  fs::path folder_;
  std::unique_ptr<engine::PrefsStore> previous_;
};

// About the size of a tableau column's stored JSON. SQLite skips a write that changes nothing,
// so the benchmarks alternate between two values.
std::string PileJson(bool lastFaceUp) {
  std::string json = R"({"type":"CardAnchor_13","cards":[)";
  for (int i = 0; i < 13; ++i)
    json += std::string(i ? "," : "") + R"({"suit":2,"rank":)" + std::to_string(13 - i) +
            R"(,"flip":)" + (i < 12 || lastFaceUp ? "true" : "false") + "}";
  return json + "]}";
}

void BM_IntWrite(benchmark::State& state) {
  BenchStore bench;
  int value = 0;
  for (auto _ : state) bench.store().SetInt("sound", ++value & 1);
}
BENCHMARK(BM_IntWrite)->Unit(benchmark::kMicrosecond);

void BM_StringWrite(benchmark::State& state) {
  BenchStore bench;
  const std::string piles[2] = {PileJson(false), PileJson(true)};
  state.SetLabel(std::to_string(piles[0].size()) + " bytes");
  int n = 0;
  for (auto _ : state) bench.store().SetString("SaveHistory_CardAnchor_13", piles[++n & 1]);
}
BENCHMARK(BM_StringWrite)->Unit(benchmark::kMicrosecond);

void BM_IntRead(benchmark::State& state) {
  BenchStore bench;
  bench.store().SetInt("cardMode", 3);
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt("cardMode", 1));
}
BENCHMARK(BM_IntRead)->Unit(benchmark::kMicrosecond);

void BM_SettingsSave(benchmark::State& state) {
  BenchStore bench;
  engine::HeadlessBackend backend;
  auto engine = std::make_unique<engine::Engine>(backend);
  GameSetting* settings = [] {
    engine::LogCapture quiet;
    return GameSetting::Instance();
  }();
  for (auto _ : state) {
    settings->sound ^= 1;
    settings->Save();
  }
  state.counters["writes_per_save"] =
      static_cast<double>(bench.store().writeCount()) / static_cast<double>(state.iterations());
  engine.reset();
  platform::Singletons::ForgetAll();  // the next repetition creates the settings anew
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMicrosecond);

// Control: the same nineteen writes each committed on its own, as without the transaction.
void BM_NineteenSeparateWrites(benchmark::State& state) {
  BenchStore bench;
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (int i = 0; i < 19; ++i) bench.store().SetInt("key" + std::to_string(i), n);
  }
}
BENCHMARK(BM_NineteenSeparateWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
