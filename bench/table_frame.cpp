// One frame of the game scene with all 52 cards on the table: idle, and with a card gliding.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "control/GameControl.h"
#include "control/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/data/Files.h"
#include "engine/data/PrefsStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/UISystem.h"
#include "platform/Singleton.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/MoveRule.h"

namespace {

struct Table {
  Table() {
    const auto assets = std::filesystem::path(TOLVAREN_SOURCE_DIR) / "assets";
    engine::Files::SetAssetsRoot(assets);
    engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
    engine = std::make_unique<engine::Engine>(backend);
    ui = std::make_unique<engine::UISystem>(*engine, assets.string());
    RegisterScenes();
    engine::SceneManager::Load(1);
    Step();
    // Seven columns of 1…7 cards, the rest in the stock.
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
    for (int i = 0; i < 60; ++i) Step();
  }
  ~Table() {
    engine->Shutdown();
    ui.reset();
    engine.reset();
    platform::Singletons::ForgetAll();
  }
  void Step() {
    backend.Advance(1.0 / 60);
    engine->Step(1.0 / 60);
  }
  engine::HeadlessBackend backend{engine::Size{720, 1280}};
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::UISystem> ui;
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

}  // namespace

BENCHMARK_MAIN();
