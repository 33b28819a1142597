/*
 * Checks the two SetTexture routines, which load a picture from a path or a file URL into an image
 * component. Each routine is started on the component and the engine is stepped until it ends. A
 * failed load must log the file and leave the picture that was there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UISystem.h"
#include "services/OldUiUtils.h"
#include "services/VanteloUtils.h"

namespace {

const std::string kAssets = std::string(TOLVAREN_SOURCE_DIR) + "/assets/";
const std::string kPicture = kAssets + "atlas/ui/Glow-Soft.png";

class SetTextureTest : public ::testing::Test {
 protected:
  // Steps frames until the routine ends; the read runs on a worker thread, so frames wait a
  // moment of real time between them.
  void RunToEnd(engine::RoutineHandle routine) {
    // Bounded, so a routine that never ends fails the test instead of hanging it: at most 2000
    // frames, about 33 seconds of game time and at least 2 seconds of real time.
    for (int i = 0; i < 2000 && !routine.done(); ++i) {
      engine_.Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(routine.done());
  }

  engine::HeadlessBackend backend_;
  engine::Engine engine_{backend_};
  engine::UISystem ui_{engine_, kAssets};
  engine::Texture* image_ = engine::Object::Create("Image")->AddComponent<engine::Texture>();
};

TEST_F(SetTextureTest, LoadsALocalPictureByPathOrUrl) {
  RunToEnd(image_->StartRoutine(Vantelo::Utils::SetTexture(*image_, kPicture)));
  ASSERT_NE(image_->texture(), nullptr);
  EXPECT_EQ(image_->texture()->file(), kPicture);

  engine::Texture* other = engine::Object::Create("Other")->AddComponent<engine::Texture>();
  RunToEnd(other->StartRoutine(OldUi::Utils::SetTexture(*other, "file:///" + kPicture)));
  ASSERT_NE(other->texture(), nullptr);
}

TEST_F(SetTextureTest, AMissingFileLeavesTheImageAsItWasAndLogsTheError) {
  RunToEnd(image_->StartRoutine(Vantelo::Utils::SetTexture(*image_, kPicture)));
  // Kept to compare afterwards: the failed load must neither clear the picture nor put another in
  // its place.
  auto shown = image_->texture();
  ASSERT_NE(shown, nullptr);

  engine::LogCapture log;
  RunToEnd(image_->StartRoutine(Vantelo::Utils::SetTexture(*image_, kAssets + "no-such.png")));
  EXPECT_EQ(image_->texture(), shown);
  EXPECT_TRUE(log.Contains("no-such.png"));
}

}  // namespace
