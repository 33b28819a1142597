// The UI's end-of-frame pass on the headless backend with a table on screen: a backdrop, 52
// cards of four sprites each under their own panels, and three top-bar labels. It measures
// building and presenting the draw list after a change, an idle frame (nothing changed, so
// nothing is built or presented), and the allocations each makes.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

#include "AllocationCounter.h"

using bench::allocations;

namespace {

using namespace engine;

Sprite* AddSprite(Object* parent, const std::string& name, Vec3 at, int w, int h, int depth) {
  Object* o = Object::Create(name, parent);
  o->localPosition = at;
  auto* s = o->AddComponent<Sprite>();
  s->SetAtlas("cards");
  s->SetSpriteName(name);
  s->SetSize(w, h);
  s->SetDepth(depth);
  return s;
}

// Seven fanned columns and the stock, as the table lays them out in portrait.
struct Table {
  HeadlessBackend backend{{720, 1280}};
  Engine engine{backend};
  UISystem ui{engine, TOLVAREN_SOURCE_DIR "/assets"};
  std::vector<Object*> cards;

  Table() {
    Object* root = Object::Create("UI Root");
    root->AddComponent<UIRoot>();
    Object::Create("Camera", root)->AddComponent<Camera>();
    auto* backdrop = Object::Create("Backdrop", root)->AddComponent<Texture>();
    backdrop->SetSize(720, 1280);
    backdrop->SetFill(Texture::Fill::Cover);
    backdrop->SetTexture("Textures/UI/BG/BG01");
    const char* suits[] = {"Diamonds", "Hearts", "Spades", "Clubs"};
    for (int i = 0; i < 52; ++i) {
      int column = i % 8, row = i / 8;
      Object* card = Object::Create(fmt::format("card{:02}", i), root);
      card->localPosition = {-315.f + column * 90, 400.f - row * 40, 0};
      card->AddComponent<Panel>()->SetDepth(100 + i);
      card->AddComponent<Collider>(Vec2{}, Vec2{92, 128});
      const char* suit = suits[i / 13];
      bool red = i / 13 < 2;
      AddSprite(card, "Card-Shadow-Front", {0, -2, 0}, 104, 140, 0);
      AddSprite(card, "Card-Front", {}, 92, 128, 1);
      AddSprite(card, fmt::format("Card-{}-Num-{:02}", red ? "Red" : "Black", i % 13 + 1), {-32, 48, 0}, 20, 24, 2);
      AddSprite(card, fmt::format("Card-Color-{}", suit), {4, -10, 0}, 48, 48, 2);
      cards.push_back(card);
    }
    const char* bar[] = {"1250", "00:42", "87"};
    for (int i = 0; i < 3; ++i) {
      Object* o = Object::Create(fmt::format("top{}", i), root);
      o->localPosition = {-240.f + 240 * i, 600, 0};
      auto* label = o->AddComponent<Label>();
      label->SetSize(200, 40);
      label->SetFontSize(28);
      label->SetText(bar[i]);
    }
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);  // starts, rasterises, grows every list
  }
};

// Runs `frame` once an iteration on a fresh table (given the table and the frame's number), and
// reports the allocations and presents per frame and the last draw list's size.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  Table table;
  const long allocationsBefore = allocations.load();
  const int presentsBefore = table.backend.presentCount();
  long frames = 0;
  for (auto _ : state) frame(table, frames++);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - allocationsBefore) / frames;
  state.counters["presents_per_frame"] =
      static_cast<double>(table.backend.presentCount() - presentsBefore) / frames;
  state.counters["draw_items"] = static_cast<double>(table.backend.lastDrawList().items.size());
}

// One card moves a pixel each frame, as a dragged card does: the whole list is built again.
void BM_BuildDrawList(benchmark::State& state) {
  MeasureFrames(state, [](Table& table, long frame) {
    table.cards[51]->localPosition.x += (frame % 2) ? 1.f : -1.f;
    table.ui.EndOfFrame();
  });
}

// Nothing changed: the pass only walks the tree and compares.
void BM_IdleFrame(benchmark::State& state) {
  MeasureFrames(state, [](Table& table, long) { table.ui.EndOfFrame(); });
}

// A whole idle engine frame with the table, for scale.
void BM_IdleEngineStep(benchmark::State& state) {
  MeasureFrames(state, [](Table& table, long) { table.engine.Step(1.0 / 60); });
}

BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleEngineStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
