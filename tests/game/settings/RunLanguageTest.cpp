// A language given on the command line holds for the whole run, over the player's stored
// choice and the system's, and is never written: the next run is in the player's language again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "control/GameSetting.h"
#include "control/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/data/Localization.h"
#include "engine/data/PrefsStore.h"
#include "support/HeadlessGame.h"

namespace {

const std::filesystem::path kAssets = HeadlessGame::Assets();

struct Case {
  const char* name;
  std::string stored;    // the player's stored language ("" : follow the system)
  std::string asked;     // --language ("" : none)
  std::string expected;  // the table's language once the game scene runs
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RunLanguageTest : public ::testing::TestWithParam<Case>, public HeadlessGame {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Localization::Main().Load(kAssets / "localization.csv"));
    backend.SetPreferredLocale("ko_KR");
    Start();
  }
  void TearDown() override { engine::Localization::Main().SetLanguage("English"); }
};

TEST_P(RunLanguageTest, GameSceneShowsTheAskedLanguageAndStoresNothing) {
  const Case& c = GetParam();
  if (!c.stored.empty()) engine::PrefsStore::Current().SetString("language", c.stored);
  LaunchOptions options;
  options.language = c.asked;
  RegisterScenes(options);
  engine::SceneManager::Load(1);
  for (int frame = 0; frame < 3; ++frame) engine->Step(1.0 / 60);
  EXPECT_EQ(engine::Localization::Main().language(), c.expected);
  EXPECT_EQ(engine::PrefsStore::Current().GetString("language"), c.stored);
  EXPECT_EQ(GameSetting::Instance()->language(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunLanguageTest,
    ::testing::Values(Case{"AskedOverStored", "German", "Japanese", "Japanese"},
                      Case{"AskedOverSystem", "", "Russian", "Russian"},
                      Case{"StoredWithoutAsking", "German", "", "German"},
                      Case{"SystemWithoutAnything", "", "", "Korean"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
