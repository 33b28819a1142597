#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "control/LoginScene.h"
#include "control/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Files.h"
#include "engine/data/PrefsStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "support/HeadlessGame.h"
#include "platform/Singleton.h"
#include "table/SolvableData.h"

namespace {

TEST(StartupLoadTest, TheDealTablesAreReadBeforeTheGameSceneOpens) {
  HeadlessGame game;
  game.Start();
  RegisterScenes();
  engine::SceneManager::Load(0);
  bool loadedFirst = false;
  for (int i = 0; i < 1000 && engine::SceneManager::activeIndex() == 0; ++i) {
    // Looked up, not touched: the start-up scene must create it by itself.
    const SolvableData* tables = engine::SceneManager::FindFirst<SolvableData>(true);
    loadedFirst = tables && tables->loaded();
    game.Step(1, 0.01);
    // The reads run off the main thread: give them the real time the start-up wait gives a player.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(engine::SceneManager::activeIndex(), LoginScene::kGameScene);
  EXPECT_TRUE(loadedFirst) << "the game scene opened before the deal tables were read";
  EXPECT_NE(engine::SceneManager::FindFirst<SolvableData>(true), nullptr) << "the tables survive into the game";
  EXPECT_FALSE(SolvableData::Instance()->roundList.empty());
  EXPECT_FALSE(SolvableData::Instance()->dailyRoundList.empty());
}

}  // namespace
