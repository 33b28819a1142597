// The fixed texts' language names and the colour clip driver.
#include "DialogFixture.h"
#include "dialogs/UIConstantString.h"
#include "dialogs/ui_color_ani_setup.h"
#include "engine/core/Animator.h"
#include "engine/data/Localization.h"
#include "engine/data/Csv.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <fstream>
#include <iterator>
#include <map>

namespace {

// These tests check three separate links: language names against the localization table, a clip's
// values travelling through the setup component into a sprite's colour, and the keys on the
// dialogs' labels against the rows of the CSV file. The last one walks the scene that is already
// built and reads the file itself, so it compares what is shown with what is stored.
class FixedTextsTest : public DialogFixture {};

TEST_F(FixedTextsTest, TheSecondLanguageOfTheTableIsNamedByItsSecondEntryAlsoAsTheFirstQuestion) {
  // The map is static and may hold entries from an earlier lookup; emptied, it leaves the French
  // question to fill it.
  UIConstantString::COUNTRY_LANGUAGE.clear();
  const auto& languages = engine::Localization::Main().languages();
  ASSERT_GE(languages.size(), 2u);
  ASSERT_EQ(languages[1], "French");
  EXPECT_EQ(UIConstantString::GetCountyLanguage("French"), "Français");
  EXPECT_EQ(UIConstantString::GetCountyLanguage("English"), "English");
  // Counted before the unknown name is asked, so an entry left by that question could not distort
  // the size.
  EXPECT_EQ(UIConstantString::COUNTRY_LANGUAGE.size(), languages.size());
  EXPECT_EQ(UIConstantString::GetCountyLanguage("Klingon"), "") << "an unknown language has no name";
}

TEST_F(FixedTextsTest, AClipDrivesTheSpritesColourThroughTheFourChannels) {
  engine::Object* object = engine::Object::Create("Tinted", engine::UIRoot::Find() ? &engine::UIRoot::Find()->object() : nullptr);
  auto* sprite = object->AddComponent<engine::Sprite>();
  auto* setup = object->AddComponent<ui_color_ani_setup>();
  auto* animator = object->AddComponent<engine::Animator>();
  engine::Clip clip;
  clip.length = 1;
  // Alpha rises while red falls, so at half a second both are near 0.5; green has no curve and
  // must stay 1.
  clip.floats.push_back({[setup](float v) { setup->Alpha = v; }, {{0, 0}, {1, 1}}});
  clip.floats.push_back({[setup](float v) { setup->Red = v; }, {{0, 1}, {1, 0}}});
  animator->AddClip("Fade", clip);
  animator->Play("Fade");
  StepSeconds(0.5);
  EXPECT_EQ(setup->uis, sprite) << "the sprite on its own object was not found";
  EXPECT_NEAR(sprite->color().a, 0.5f, 0.05f);
  EXPECT_NEAR(sprite->color().r, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(sprite->color().g, 1);
  // This brings the total to 1.1 s, past the clip's one second, so both channels must rest exactly
  // on their last keys.
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(sprite->color().a, 1);
  EXPECT_FLOAT_EQ(sprite->color().r, 0);
}

// The dialogs name their texts by key through helpers, out of sight of the scan of literal keys.
TEST_F(FixedTextsTest, EveryTextTheDialogsShowIsARowWithATextInEveryLanguage) {
  std::ifstream in(Assets() / "localization.csv", std::ios::binary);
  const std::vector<engine::CsvRow> rows =
      engine::ParseCsv(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ASSERT_GT(rows.size(), 1u);
  std::map<std::string, engine::CsvRow> table;
  // A blank row has no first cell to use as a key; for a repeated key, emplace keeps the earlier
  // row.
  for (const engine::CsvRow& row : rows)
    if (!row.empty()) table.emplace(row[0], row);

  const engine::Object* dialogs = engine::UIRoot::Find()->object().FindChild("Dialogs");
  ASSERT_NE(dialogs, nullptr);
  int keyed = 0;
  for (const engine::Label* label : dialogs->GetComponentsInChildren<engine::Label>()) {
    if (label->key().empty()) continue;
    ++keyed;
    const auto row = table.find(label->key());
    ASSERT_NE(row, table.end()) << label->object().name() << " shows '" << label->key() << "', which the table lacks";
    ASSERT_EQ(row->second.size(), rows.front().size()) << label->key();
    // Column 0 is the key itself. The size check above keeps the header lookup in range.
    for (size_t column = 1; column < row->second.size(); ++column)
      EXPECT_FALSE(row->second[column].empty()) << label->key() << " has no " << rows.front()[column] << " text";
  }
  // Without this count the loop would pass even if no label carried a key.
  EXPECT_GT(keyed, 20) << "the dialogs show fewer keyed texts than they were built with";
}

}  // namespace
