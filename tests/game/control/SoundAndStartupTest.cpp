#include <gtest/gtest.h>

#include <filesystem>

#include "control/GameSetting.h"
#include "control/LoginScene.h"
#include "control/Scenes.h"
#include "control/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Files.h"
#include "engine/data/PrefsStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/UISystem.h"
#include "platform/Singleton.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(TOLVAREN_SOURCE_DIR) / "assets";

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetAssetsRoot(kAssets);
    engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
    backend_.SetSoundDuration(0.3);
    sound_ = SoundManager::Instance();
    engine_.Step(1.0 / 60);
  }
  void TearDown() override {
    engine_.Shutdown();
    platform::Singletons::ForgetAll();
  }
  void Step(double seconds) {
    backend_.Advance(seconds);
    engine_.Step(seconds);
  }
  engine::HeadlessBackend backend_;
  engine::Engine engine_{backend_};
  SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, OverlappingEffectsTakeTheirOwnSourceAndAFinishedOneIsReused) {
  sound_->PlaySound("place_card-wav");
  sound_->PlaySound("undo");
  ASSERT_EQ(backend_.played().size(), 2u);
  EXPECT_NE(backend_.played()[0].channel, backend_.played()[1].channel);
  EXPECT_EQ(sound_->sourceList.size(), 2u);
  Step(0.5);  // both have finished
  sound_->PlaySound("draw_card1-wav");
  ASSERT_EQ(backend_.played().size(), 3u);
  EXPECT_EQ(backend_.played()[2].channel, backend_.played()[0].channel);
  EXPECT_EQ(sound_->sourceList.size(), 2u) << "the pool grows only when every source is busy";
  EXPECT_EQ(std::filesystem::path(backend_.played()[2].path).filename(), "draw_card1-wav.wav");
  EXPECT_FLOAT_EQ(backend_.played()[2].volume, 1.0f);
}

TEST_F(SoundManagerTest, SoundOffPlaysNothingAndAnUnknownNamePlaysNothing) {
  GameSetting::Instance()->sound = 0;
  sound_->PlaySound("victory-wav");
  EXPECT_TRUE(backend_.played().empty());
  GameSetting::Instance()->sound = 1;
  sound_->PlaySound("no-such-effect");
  EXPECT_TRUE(backend_.played().empty());
  EXPECT_EQ(sound_->audioFileList.size(), 12u);
}

TEST(LoginSceneTest, TallScreensZoomTheCameraOut) {
  const struct {
    int width, height;
    float size;
  } cases[] = {{1080, 2400, 1.25f}, {1080, 2340, 1.21875f}, {1080, 1920, 1.f}, {1920, 1080, 1.f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(LoginScene::CameraSizeFor(c.width, c.height), c.size) << c.width << "x" << c.height;
}

TEST(LoginSceneTest, TheGameSceneLoadsAfterTheManagersAndTheWait) {
  engine::Files::SetAssetsRoot(kAssets);
  engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
  engine::HeadlessBackend backend({1080, 2400});
  {
    engine::Engine engine(backend);
    engine::UISystem ui(engine, kAssets.string());
    RegisterScenes();
    engine::SceneManager::Load(0);
    backend.Advance(0.1);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(ui.orthographicSize(), 1.25f) << "the start-up camera fits a 9:16 design";
    double elapsed = 0.1;
    while (engine::SceneManager::activeIndex() == 0 && elapsed < 5) {
      backend.Advance(0.1);
      engine.Step(0.1);
      elapsed += 0.1;
    }
    EXPECT_EQ(engine::SceneManager::activeIndex(), LoginScene::kGameScene);
    EXPECT_GE(elapsed, LoginScene::kWaitSeconds);
    EXPECT_LT(elapsed, LoginScene::kWaitSeconds + 1);
    EXPECT_NE(engine::SceneManager::FindFirst<SoundManager>(true), nullptr) << "the sound manager survives into the game";
    engine.Shutdown();
  }
  platform::Singletons::ForgetAll();
}

}  // namespace
