// The art gallery sheet, built on the headless backend: every card of both styles and every back
// through the card template, every other picture present, and nothing drawn over anything else
// or off the sheet (a reader of the sheet would miss or misread that art).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "control/Gallery.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIRoot.h"
#include "support/HeadlessGame.h"
#include "table/CardBase.h"
#include "table/TablePrefabs.h"

namespace {

const std::filesystem::path kAssets = HeadlessGame::Assets();

class GalleryTest : public ::testing::Test, public HeadlessGame {
 protected:
  // The base is started and the prefabs registered before Build runs, and one frame passes before
  // the root is looked up. The gallery member itself is constructed earlier, with nothing but the
  // assets path. If the root is missing, the fatal assertion here keeps the test body from running
  // with a null pointer.
  void SetUp() override {
    Start();
    RegisterTablePrefabs();
    gallery.Build();
    engine->Step(1.0 / 60);
    root = engine::UIRoot::Find();
    ASSERT_NE(root, nullptr);
  }

  Gallery gallery{kAssets.string()};
  engine::UIRoot* root = nullptr;
};

TEST_F(GalleryTest, ShowsEveryFaceOfBothStylesAndEveryBackThroughTheCardTemplate) {
  // Sets hold distinct entries, so a card shown twice cannot make up for one that is missing: 2
  // styles x 4 suits x 13 ranks = 104 faces.
  std::set<std::tuple<int, int, int>> faces;
  std::set<std::string> backs;
  for (CardBase* card : root->object().GetComponentsInChildren<CardBase>(false)) {
    ASSERT_TRUE(card->styleGo[card->style]->activeSelf());
    if (card->flip)
      faces.insert({card->style, static_cast<int>(card->suit), card->rank});
    else
      backs.insert(card->cardBack()->spriteName());
  }
  EXPECT_EQ(faces.size(), 104u);
  size_t backFiles = 0;
  // The expected number is counted from the folder, so a new back picture must also appear on the
  // sheet. rfind with position 0 is a prefix test, and its bool adds 1 or 0.
  for (const auto& file : std::filesystem::directory_iterator(kAssets / "atlas" / "cards"))
    backFiles += file.path().stem().string().rfind("Card-Back-BG-", 0) == 0;
  EXPECT_EQ(backs.size(), backFiles);
}

TEST_F(GalleryTest, EveryPictureIsPresentAndNoneOverlapsAnotherOrLeavesTheSheet) {
  struct Box {
    std::string what;
    float left, bottom, right, top;
  };
  std::vector<Box> boxes;
  int sprites = 0, thumbnails = 0;
  // Only direct children are visited, so all positions are local to the root and can be compared
  // with each other. The parts inside a card are covered by the card's own box.
  for (engine::Object* child : root->object().children()) {
    const engine::Vec3 at = child->localPosition;
    float w = 0, h = 0;
    std::string what = child->name();
    if (auto* card = child->GetComponent<CardBase>()) {
      w = CardBase::kWidth, h = CardBase::kHeight;
      what += " " + card->ToString();
    } else if (auto* sprite = child->GetComponent<engine::Sprite>()) {
      EXPECT_TRUE(sprite->exists()) << sprite->spriteName();
      w = sprite->width(), h = sprite->height();
      what += " " + sprite->spriteName();
      ++sprites;
    } else if (auto* picture = child->GetComponent<engine::Texture>()) {
      EXPECT_NE(picture->texture(), nullptr) << "a thumbnail is missing";
      w = picture->width(), h = picture->height();
      ++thumbnails;
    } else if (auto* label = child->GetComponent<engine::Label>()) {
      w = label->width(), h = label->height();
      what += " '" + label->text() + "'";
    } else {
      continue;  // the section panels, behind everything
    }
    // The position is taken as the centre: x = 100 with width 40 gives left 80 and right 120.
    boxes.push_back({what, at.x - w / 2, at.y - h / 2, at.x + w / 2, at.y + h / 2});
  }
  EXPECT_GT(sprites, 60) << "the card art and interface sprites";
  EXPECT_EQ(thumbnails, 16);
  // The sheet is centred on the root's origin, so its edges lie at plus and minus half its size.
  const float halfW = Gallery::kWidth / 2.f, halfH = gallery.height() / 2.f;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    EXPECT_TRUE(a.left >= -halfW && a.right <= halfW && a.bottom >= -halfH && a.top <= halfH)
        << a.what;
    // Starting at i + 1 compares each pair once and no box with itself.
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      // Boxes that only share an edge count as apart, hence <= and not <.
      const bool apart =
          a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
      EXPECT_TRUE(apart) << a.what << " overlaps " << b.what;
    }
  }
}

}  // namespace
