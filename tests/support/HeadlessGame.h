#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/data/Files.h"
#include "engine/data/PrefsStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/UISystem.h"
#include "platform/Singleton.h"

// The game on the headless backend, for tests and benchmarks: the source tree's assets, a fresh
// store in memory, then (after `Start`) an engine with its UI system. The backend and the store
// can be set up before `Start`. `Stop`, and destroying it, shut everything down and forget every
// manager, so the next start begins afresh in the same process; the store stays, as a player's
// file outlives the program.
class HeadlessGame {
 public:
  static std::filesystem::path Assets() { return std::filesystem::path(TOLVAREN_SOURCE_DIR) / "assets"; }

  explicit HeadlessGame(engine::Size screen = {720, 1280}) : backend(screen) {
    engine::Files::SetAssetsRoot(Assets());
    engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
  }
  ~HeadlessGame() { Stop(); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void Start() {
    engine = std::make_unique<engine::Engine>(backend);
    ui = std::make_unique<engine::UISystem>(*engine, Assets().string());
  }
  void Stop() {
    if (engine) engine->Shutdown();
    ui.reset();
    engine.reset();
    platform::Singletons::ForgetAll();
  }
  // Frames of `dt` seconds, the backend's clock moving with them.
  void Step(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) {
      backend.Advance(dt);
      engine->Step(dt);
    }
  }

  engine::HeadlessBackend backend;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::UISystem> ui;
};
