// The language chooser: one item per language of the table, each named in its own script, and
// the confirm rule.
#include "OptionFixture.h"
#include "control/GameSetting.h"
#include "dialogs/UILanguageItem.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"

namespace {

// Opens the language chooser that is nested in the options screen and checks its items, the mark
// on the chosen one and what the confirm button stores. OpenChooser goes through the options
// screen of the current orientation, and Item finds an entry by its language and not by its place.
// A tap moves the chooser's own selection; confirming carries it to the preference store and to
// the localization table that the whole game shares.
class LanguageChooserTest : public OptionFixture {
 public:
  UISelectLanguage& OpenChooser() {
    UISelectLanguage& chooser = *Open().uiLanguage;
    chooser.Show(true, nullptr);
    Step(2);
    return chooser;
  }
  // Gives null for a language that has no item. The tests use the result at once, so they have to
  // ask for languages in the list.
  static UILanguageItem* Item(UISelectLanguage& chooser, const std::string& language) {
    for (UILanguageItem* item : chooser.itemList)
      if (item->countryName == language) return item;
    return nullptr;
  }
};

TEST_F(LanguageChooserTest, ListsEveryLanguageOfTheTableInOrderUnderItsOwnName) {
  const engine::Localization& table = engine::Localization::Main();
  const engine::Fonts fonts;
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    UISelectLanguage& chooser = *Option(orientation)->uiLanguage;
    // The items are there before the chooser is ever shown. The sizes must agree first, because
    // the loop uses the table's index on the item list.
    ASSERT_EQ(chooser.itemList.size(), table.languages().size());
    for (size_t i = 0; i < table.languages().size(); ++i) {
      const std::string& language = table.languages()[i];
      EXPECT_EQ(chooser.itemList[i]->countryName, language);
      const std::string& name = chooser.itemList[i]->uiCountry->text();
      EXPECT_EQ(name, table.LanguageLabel(language));
      EXPECT_FALSE(name.empty()) << language;
      // Drawn in a German interface too, in a typeface that has its script.
      const bool cjk = engine::Fonts::IsCjk(language);
      EXPECT_EQ(fonts.ForText("German", name), cjk ? fonts.cjk() : fonts.latin()) << language;
    }
  }
}

TEST_F(LanguageChooserTest, TheWholeListShowsInLandscape) {
  // The screen is turned before the chooser opens, since opening picks the copy that belongs to
  // the current orientation.
  SetScreen({1280, 720});
  UISelectLanguage& chooser = OpenChooser();
  ASSERT_EQ(chooser.uiOrientation, 1);
  ASSERT_TRUE(chooser.IsShowing());
  for (UILanguageItem* item : chooser.itemList) {
    int drawn = 0;
    // A drawn name is recognised by its texture, whose path is "text:" followed by the label's
    // text. Draws without a texture are passed over.
    for (const auto& draw : backend.lastDrawList().items)
      if (const auto* t = backend.texture(draw.texture); t && t->path == "text:" + item->uiCountry->text()) ++drawn;
    EXPECT_GE(drawn, 1) << item->countryName << " is not drawn";
  }
}

TEST_F(LanguageChooserTest, OpeningMarksTheLanguageInUseAndATapMovesTheMark) {
  // Set before opening, because the chooser marks the language in use when it is shown.
  engine::Localization::Main().SetLanguage("Japanese");
  UISelectLanguage& chooser = OpenChooser();
  ASSERT_NE(chooser.selectedItem, nullptr);
  EXPECT_EQ(chooser.selectedItem->countryName, "Japanese");
  EXPECT_TRUE(chooser.selectedItem->uiSelectedGo->activeSelf());
  UILanguageItem* french = Item(chooser, "French");
  TapObject(french->object());
  EXPECT_EQ(chooser.currentLanguage, "French");
  EXPECT_TRUE(french->uiSelectedGo->activeSelf());
  EXPECT_FALSE(Item(chooser, "Japanese")->uiSelectedGo->activeSelf()) << "two languages marked";
}

TEST_F(LanguageChooserTest, ConfirmStoresAndShowsANewChoiceAndClosesOnTheStoredOne) {
  struct Case {
    const char* name;
    const char* stored;  // "" : none yet
    const char* tapped;  // nullptr: the marked language in use
    bool writes;
    const char* result;
  };
  // The first case must run first, while no language is stored: confirming English then writes,
  // though the language in use does not change. Later rounds leave a stored language behind. With
  // German stored and confirmed again nothing is written, and French over English is written.
  for (Case c : {Case{"nothing stored, the language in use", "", nullptr, true, "English"},
                 Case{"the stored one again", "German", nullptr, false, "German"},
                 Case{"another one", "English", "French", true, "French"}}) {
    SCOPED_TRACE(c.name);
    if (*c.stored) {
      GameSetting::Instance()->SetLanguage(c.stored);
      engine::Localization::Main().SetLanguage(c.stored);
    }
    UISelectLanguage& chooser = OpenChooser();
    if (c.tapped) TapObject(Item(chooser, c.tapped)->object());
    // Taken after the set-up and the tap, so that only what the confirm button writes is counted.
    const size_t writes = store().writeCount();
    TapOn(chooser.uiConfirmBtn);
    EXPECT_EQ(store().writeCount() > writes, c.writes);
    EXPECT_EQ(store().GetString("language"), c.result);
    EXPECT_EQ(engine::Localization::Main().language(), c.result);
    StepSeconds(0.6);
    EXPECT_FALSE(chooser.IsShowing());
    // The options screen under the chooser is closed too, because the next round opens both again.
    Option(0)->OnClose();
    StepSeconds(0.6);
  }
  // Every label follows the new language.
  EXPECT_EQ(Option(0)->uiConfirm->object().FindChild("Caption")->GetComponent<engine::Label>()->text(), "Terminé");
}

}  // namespace
