// One frame of the game scene with all 52 cards on the table: idle, and with a card gliding;
// and the save and restore of that table through a store on a real file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>


#include "control/GameControl.h"
#include "control/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/data/PrefsStore.h"
#include "engine/core/Tween.h"
#include "support/HeadlessGame.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/MoveRule.h"

namespace {

// The game scene with a dealt table: seven columns of 1…7 cards, the rest in the stock.
struct Table : HeadlessGame {
  Table() {
    Start();
    RegisterScenes();
    engine::SceneManager::Load(1);
    Step();
    GameControl& control = *GameControl::gameControl;
    size_t next = 0;
    for (CardAnchor* column : control.cardAnchorList) {
      std::vector<CardBase*> cards(control.deck.begin() + next, control.deck.begin() + next + column->capacity);
      next += column->capacity;
      column->AddCards(cards);
      column->FlipTopCard(true);
      column->SetRefresh();
    }
    control.cardDeck->AddCards({control.deck.begin() + next, control.deck.end()});
    control.cardDeck->SetRefresh();
    control.ShowCards(true);
    // As a deal does: the Game button stops flashing once a game is on the table.
    if (control.showGameButtonFlashing) control.showGameButtonFlashing(false);
    Step(60);
  }
};

void BM_TableIdleFrame(benchmark::State& state) {
  Table table;
  const int presents = table.backend.presentCount();
  for (auto _ : state) table.Step();
  state.counters["presents"] = table.backend.presentCount() - presents;
}
BENCHMARK(BM_TableIdleFrame);

void BM_TableFrameWithAGlide(benchmark::State& state) {
  Table table;
  CardBase& card = *GameControl::gameControl->cardAnchorList[6]->GetTopCard();
  const engine::Vec3 home = card.GetPosition();
  const engine::Vec3 away{home.x - 400, home.y - 500, home.z};
  bool out = false;
  for (auto _ : state) {
    if (!card.tweenPosition->enabled()) {
      card.tweenPosition->duration = 0.2f;
      card.MoveTo(out ? home : away, 1);
      out = !out;
    }
    table.Step();
  }
}
BENCHMARK(BM_TableFrameWithAGlide);

// The store on a real file, as the game has it: WAL journal, synchronous writes.
struct FileStore {
  FileStore() : folder(std::filesystem::temp_directory_path() / ("tolvaren-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::PrefsStore::Install(engine::PrefsStore::Open(folder));
  }
  ~FileStore() {
    engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

// The save on pause, the back key and Quit: the statistics, thirteen piles, type and date.
void BM_SaveGame(benchmark::State& state) {
  Table table;
  FileStore store;
  for (auto _ : state) GameControl::gameControl->SaveHistory();
}
BENCHMARK(BM_SaveGame)->UseRealTime();

// The restore at start: the reads and checks, then the frame that lays the piles out.
void BM_RestoreGame(benchmark::State& state) {
  Table table;
  FileStore store;
  GameControl& control = *GameControl::gameControl;
  control.SaveHistory();
  const int stock = control.cardDeck->Count();
  for (auto _ : state) {
    if (!control.LoadGame()) state.SkipWithError("the saved game was not restored");
    table.Step();
  }
  if (control.cardDeck->Count() != stock) state.SkipWithError("the stock came back with another count");
}
BENCHMARK(BM_RestoreGame)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
