/*
 * Runs the game headless and reads the results from the backend's records: the sounds played and
 * the items drawn. The sound tests start the manager with clips of a fixed length, so a step of
 * known duration decides which sources are busy. The start-up tests register the scenes, load
 * scene 0 and advance it in 0.1 s frames, watching the active scene index, the camera size and the
 * text bounds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "control/GameSetting.h"
#include "control/LoginScene.h"
#include "control/Scenes.h"
#include "control/SoundManager.h"
#include "control/TableLayout.h"
#include "engine/core/Scene.h"
#include "support/HeadlessGame.h"

namespace {

class SoundManagerTest : public ::testing::Test, public HeadlessGame {
 protected:
  void SetUp() override {
    backend.SetSoundDuration(0.3);
    Start();
    sound_ = SoundManager::Instance();
    Step();
  }
  SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, OverlappingEffectsTakeTheirOwnSourceAndAFinishedOneIsReused) {
  sound_->PlaySound("place_card-wav");
  sound_->PlaySound("undo");
  ASSERT_EQ(backend.played().size(), 2u);
  EXPECT_NE(backend.played()[0].channel, backend.played()[1].channel);
  EXPECT_EQ(sound_->sourceList.size(), 2u);
  // One frame of 0.5 s outlasts the 0.3 s clips set before the start, so both sources are idle and
  // the third sound can go back to the first channel.
  Step(1, 0.5);  // both have finished
  sound_->PlaySound("draw_card1-wav");
  ASSERT_EQ(backend.played().size(), 3u);
  EXPECT_EQ(backend.played()[2].channel, backend.played()[0].channel);
  EXPECT_EQ(sound_->sourceList.size(), 2u) << "the pool grows only when every source is busy";
  EXPECT_EQ(std::filesystem::path(backend.played()[2].path).filename(), "draw_card1-wav.wav");
  EXPECT_FLOAT_EQ(backend.played()[2].volume, 1.0f);
}

TEST_F(SoundManagerTest, SoundOffPlaysNothingAndAnUnknownNamePlaysNothing) {
  GameSetting::Instance()->sound = 0;
  sound_->PlaySound("victory-wav");
  EXPECT_TRUE(backend.played().empty());
  // Sound is switched on again first; otherwise the unknown name would be silent because of the
  // setting and prove nothing about the lookup.
  GameSetting::Instance()->sound = 1;
  sound_->PlaySound("no-such-effect");
  EXPECT_TRUE(backend.played().empty());
  EXPECT_EQ(sound_->audioFileList.size(), 12u);
}

TEST(LoginSceneTest, TheGameSceneLoadsAfterTheManagersAndTheWait) {
  HeadlessGame game({1080, 2400});
  game.Start();
  RegisterScenes();
  engine::SceneManager::Load(0);
  game.Step(1, 0.1);
  EXPECT_FLOAT_EQ(game.ui->orthographicSize(), 1.25f) << "the start-up camera fits a 9:16 design";
  // Starts at 0.1 to count the frame already stepped above. The 5 s cap ends the loop if the game
  // scene never loads.
  double elapsed = 0.1;
  while (engine::SceneManager::activeIndex() == 0 && elapsed < 5) {
    game.Step(1, 0.1);
    elapsed += 0.1;
  }
  EXPECT_EQ(engine::SceneManager::activeIndex(), LoginScene::kGameScene);
  EXPECT_GE(elapsed, LoginScene::kWaitSeconds);
  EXPECT_LT(elapsed, LoginScene::kWaitSeconds + 1);
  EXPECT_NE(engine::SceneManager::FindFirst<SoundManager>(true), nullptr) << "the sound manager survives into the game";
}

// The window may change shape while the start-up screen waits: its texts are fitted again.
TEST(LoginSceneTest, ItsTextsStayWholeWhenTheWindowChangesShapeDuringTheWait) {
  HeadlessGame game({844, 390});
  game.Start();
  RegisterScenes();
  engine::SceneManager::Load(0);
  game.Step(1, 0.1);
  for (engine::Size size : {engine::Size{390, 844}, engine::Size{844, 390}, engine::Size{390, 844}}) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    game.backend.Resize(size);
    game.Step(1, 0.1);
    ASSERT_EQ(engine::SceneManager::activeIndex(), 0) << "the wait ended before the shapes were tried";
    EXPECT_FLOAT_EQ(game.ui->orthographicSize(), TableLayout::Portrait().CameraSizeFor(size.w, size.h));
    // Counted so that a frame with no text at all cannot pass the edge checks by having nothing to
    // check.
    int texts = 0;
    for (const auto& item : game.backend.lastDrawList().items) {
      const auto* texture = game.backend.texture(item.texture);
      if (!texture || !texture->path.starts_with("text:")) continue;
      ++texts;
      SCOPED_TRACE(texture->path);
      EXPECT_GE(item.dst.x, 0) << "runs off the left edge";
      EXPECT_LE(item.dst.x + item.dst.w, static_cast<float>(size.w)) << "runs off the right edge";
    }
    EXPECT_GE(texts, 2) << "the title and the loading line are not drawn";
  }
}

}  // namespace
