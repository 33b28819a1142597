// Every sprite the game asks for must be in its atlas: a missing name draws nothing at all, so
// the player would see a blank card corner, a card without a back or a button without its icon.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "table/CardBase.h"
#include "support/HeadlessGame.h"
#include "table/TablePrefabs.h"

namespace {

const std::filesystem::path kSource(TOLVAREN_SOURCE_DIR);
const std::filesystem::path kAssets = kSource / "assets";

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The string literals of C++ text that look like sprite names: words joined by hyphens, the
// first capitalised ("Icon-Options", "Card-Back-BG-07"), and the first word one of `families`
// (the first words of the atlases' own sprite names), so "Content-Type" is no sprite. A literal
// with a "{" is a name template and one ending in "-" a prefix: the game fills both in, so the
// cards built through the template check those names instead.
std::set<std::string> SpriteLiterals(const std::string& code,
                                     const std::set<std::string>& families) {
  static const std::regex literal(R"re("([A-Z][A-Za-z0-9]*(?:-[A-Za-z0-9]+)+)")re");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), literal);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    if (families.count(name.substr(0, name.find('-')))) names.insert(name);
  }
  return names;
}

class AtlasNames : public ::testing::Test, public HeadlessGame {
 protected:
  void SetUp() override {
    Start();
    RegisterTablePrefabs();
  }

  engine::Atlas& cards() { return ui->atlas("cards"); }
  engine::Atlas& uiAtlas() { return ui->atlas("ui"); }

  // Present and readable (its size can be read), which is what drawing it needs first.
  ::testing::AssertionResult Usable(engine::Atlas& atlas, const std::string& sprite) {
    if (!atlas.Has(sprite))
      return ::testing::AssertionFailure() << "'" << sprite << "' is not in atlas " << atlas.name();
    if (!atlas.Info(sprite))
      return ::testing::AssertionFailure() << "'" << sprite << "' cannot be read";
    return ::testing::AssertionSuccess();
  }

  // Every sprite name the card template shows, both styles, for one card.
  static std::set<std::string> SpritesOf(const CardBase& card) {
    std::set<std::string> names;
    for (engine::Sprite* sprite : card.object().GetComponentsInChildren<engine::Sprite>())
      if (!sprite->spriteName().empty()) names.insert(sprite->spriteName());
    return names;
  }
};

TEST_F(AtlasNames, EveryFaceOfBothStylesAndBothColourSchemesAsTheCardBuildsItIsInTheCardAtlas) {
  CardBase* card = CardBase::Create(nullptr);
  ASSERT_NE(card, nullptr);
  std::set<std::string> shown;
  for (bool fourColour : {false, true}) {
    card->SetFourColour(fourColour);
    for (Suit suit : {Suit::Diamonds, Suit::Hearts, Suit::Spades, Suit::Clubs}) {
      for (int rank = 1; rank <= 13; ++rank) {
        card->SetCard(suit, rank, true);
        const std::set<std::string> names = SpritesOf(*card);
        // Per style: the face, the rank, the small pip and the centre picture, plus two shadows.
        EXPECT_GE(names.size(), 8u) << SuitName(suit) << " " << rank << " is missing a part";
        shown.insert(names.begin(), names.end());
      }
    }
  }
  for (const std::string& name : shown) EXPECT_TRUE(Usable(cards(), name));
  // Both styles' bases and both styles' parts were among them.
  for (const char* expected :
       {"Card-Front", "Card-Front-s2", "Card-Shadow-Front", "Card-Shadow-Back", "Card-Red-Num-01",
        "Card-Black-Num-13-s2", "Card-Texture-QueenHearts-s2", "Card-Blue-Num-01", "Card-Green-Num-13-s2",
        "Card-Color-Diamonds-4c", "Card-Texture-KingClubs-4c-s2"})
    EXPECT_TRUE(shown.count(expected)) << expected << " was never asked for";
}

TEST_F(AtlasNames, BacksRunFromOneUpwardWithoutTwelve) {
  std::vector<int> present;
  for (int n = 1; n <= 99; ++n) {
    const std::string name = fmt::format("Card-Back-BG-{:02}", n);
    if (cards().Has(name)) {
      EXPECT_TRUE(Usable(cards(), name));
      present.push_back(n);
    }
  }
  EXPECT_FALSE(cards().Has("Card-Back-BG-12"));
  ASSERT_GE(present.size(), 30u);
  // No hole but twelve: the chooser lists them by number.
  for (size_t i = 0; i < present.size(); ++i)
    EXPECT_EQ(present[i], static_cast<int>(i) + (present[i] > 12 ? 2 : 1))
        << "back numbers have a gap";
}

TEST_F(AtlasNames, TableArtOutlinesLocksAndStyleSamplesArePresent) {
  for (const char* name : {"Card-Empty", "Card-Foundation", "Card-Stock-Empty", "Card-Lock",
                           "Card-Lock2", "Card-Style-01", "Card-Style-02", "Card-Shadow-Front",
                           "Card-Shadow-Back", "Card-Hint-Frame"})
    EXPECT_TRUE(Usable(cards(), name));
}

TEST_F(AtlasNames, PilesAndTheirEffectsNameOnlyPresentSprites) {
  for (const char* pile :
       {"Prefabs/CardSite", "Prefabs/CardDeck", "Prefabs/CardDraw", "Prefabs/CardAnchor"}) {
    engine::Object* root = engine::Prefabs::Instantiate(pile, nullptr);
    ASSERT_NE(root, nullptr) << pile;
    for (engine::Sprite* sprite : root->GetComponentsInChildren<engine::Sprite>())
      EXPECT_TRUE(Usable(ui->atlas(sprite->atlasName()), sprite->spriteName())) << pile;
    for (engine::ParticleSystem* particles :
         root->GetComponentsInChildren<engine::ParticleSystem>())
      EXPECT_TRUE(Usable(ui->atlas(particles->atlas), particles->sprite)) << pile;
  }
  auto* site = engine::Prefabs::Instantiate("Prefabs/CardSite", nullptr);
  EXPECT_EQ(site->GetComponentsInChildren<engine::ParticleSystem>().size(), 4u)
      << "one burst per suit";
}

TEST_F(AtlasNames, EverySpriteNameWrittenInTheSourcesIsInAnAtlas) {
  std::set<std::string> families;
  for (const char* folder : {"cards", "ui"})
    for (const auto& file : std::filesystem::directory_iterator(kAssets / "atlas" / folder)) {
      const std::string stem = file.path().stem().string();
      if (stem.find('-') != std::string::npos) families.insert(stem.substr(0, stem.find('-')));
    }
  std::map<std::string, std::string> found;  // name → the file that writes it
  for (const auto& file : std::filesystem::recursive_directory_iterator(kSource / "src")) {
    const std::string ext = file.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    for (const std::string& name : SpriteLiterals(Read(file.path()), families))
      found.emplace(name, std::filesystem::relative(file.path(), kSource).string());
  }
  ASSERT_FALSE(found.empty()) << "the scan found no sprite names at all";
  for (const auto& [name, file] : found)
    EXPECT_TRUE(cards().Has(name) || uiAtlas().Has(name))
        << file << " names the missing sprite '" << name << "'";
}

// The scan itself: what it takes for a sprite name and what it leaves alone.
TEST(SpriteLiteralScan, TakesWholeNamesOfKnownFamiliesOnly) {
  const std::set<std::string> families{"Card", "Icon"};
  const std::string code = R"(
    sprite->SetSpriteName("Icon-Options");      // a name
    back = "Card-Back-BG-07";                    // a name with numbers
    const char* pattern = "Card-Color-{0:D2}";   // a template: skipped
    prefix = "Card-";                            // a prefix: skipped
    header = "Content-Type";                     // not a sprite family
    label->SetText("Icon");                      // no hyphen
  )";
  EXPECT_EQ(SpriteLiterals(code, families),
            (std::set<std::string>{"Card-Back-BG-07", "Icon-Options"}));
}

}  // namespace
