// Start-up rasterises only what the first table shows: the faces of the chosen style, the
// chosen back and the chosen backdrop. The other style, the other backs and the other
// backdrops wait for the chooser that shows them; making them early would slow the start and
// hold their textures for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/LoginScene.h"
#include "control/Scenes.h"
#include "engine/core/Scene.h"
#include "support/HeadlessGame.h"

namespace {

const std::filesystem::path kAssets = HeadlessGame::Assets();

struct Case {
  const char* name;
  int style;
  std::string back;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StartupRaster : public ::testing::TestWithParam<Case>, public HeadlessGame {
 protected:
  void SetUp() override {
    auto& store = engine::PrefsStore::Current();
    store.SetInt("style", GetParam().style);
    store.SetString("cardback", GetParam().back);
    Start();
    RegisterScenes();
    engine::SceneManager::Load(0);
  }

  // The image files behind the live textures (ids are never reused, and nothing here frees
  // art it made), relative to the assets folder.
  std::set<std::string> LoadedArt() const {
    std::set<std::string> files;
    for (engine::TextureId id = 1; id < 20000; ++id)
      if (const auto* texture = backend.texture(id);
          texture && texture->path.rfind(kAssets.string(), 0) == 0)
        files.insert(std::filesystem::relative(texture->path, kAssets).string());
    return files;
  }
};

TEST_P(StartupRaster, TheFirstDealtTableMakesOneStyleOneBackAndOneBackdrop) {
  const Case& c = GetParam();
  for (int frame = 0; frame < 600 && engine::SceneManager::activeIndex() != LoginScene::kGameScene;
       ++frame)
    Step();
  ASSERT_EQ(engine::SceneManager::activeIndex(), LoginScene::kGameScene)
      << "the game scene never loaded";
  Step();
  GameControl* control = GameControl::gameControl;
  ASSERT_NE(control, nullptr);
  control->StartNewGame();
  for (int frame = 0; frame < 2000 && control->autoPlaying; ++frame) Step();
  ASSERT_FALSE(control->autoPlaying) << "the first deal never ended";
  Step();

  const std::set<std::string> files = LoadedArt();
  std::set<std::string> faceParts, backs, backdrops;
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).stem().string();
    if (file.rfind("Textures/UI/BG/", 0) == 0)
      backdrops.insert(name);
    else if (name.rfind("Card-Back-BG-", 0) == 0)
      backs.insert(name);
    else if (file.rfind("atlas/cards/", 0) == 0)
      faceParts.insert(name);
  }
  EXPECT_EQ(backdrops, (std::set<std::string>{"BG01"}))
      << "only the table's backdrop, no thumbnails";
  EXPECT_EQ(backs, (std::set<std::string>{c.back}));
  // The parts drawn per style (the large-index ones end in "-s2"); shadows and outlines are shared.
  int bases = 0, numbers = 0, pips = 0, courts = 0;
  for (const std::string& part : faceParts) {
    const bool base = part.rfind("Card-Front", 0) == 0,
               number = part.find("-Num-") != std::string::npos,
               pip = part.rfind("Card-Color-", 0) == 0, court = part.rfind("Card-Texture-", 0) == 0;
    if (base || number || pip || court)
      EXPECT_EQ(part.ends_with("-s2"), c.style == 1) << part << " belongs to the style not shown";
    bases += base;
    numbers += number;
    pips += pip;
    courts += court;
  }
  // One face base, every rank of both colours, four pips and twelve court pictures: all 52
  // faces are ready.
  EXPECT_EQ(bases, 1);
  EXPECT_EQ(numbers, 26);
  EXPECT_EQ(pips, 4);
  EXPECT_EQ(courts, 12);
  // The atlas made each of those once: nothing was rasterised twice or thrown away.
  EXPECT_EQ(ui->atlas("cards").rasterisations(), static_cast<int>(faceParts.size() + backs.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupRaster,
                         ::testing::Values(Case{"Defaults", 0, "Card-Back-BG-01"},
                                           Case{"LargeIndexFaces", 1, "Card-Back-BG-22"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
