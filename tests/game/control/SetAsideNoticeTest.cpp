// A store that cannot be read is set aside at start; the player is told so once, on the table,
// in the language of their machine (the stored choice went with the store).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/data/TempFolder.h"
#include "control/Announcer.h"
#include "control/GameSetting.h"
#include "control/LoginScene.h"
#include "control/Scenes.h"
#include "control/SetAsideNotice.h"
#include "dialogs/UIMessageBox.h"
#include "engine/audio/Speech.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UISystem.h"
#include "support/HeadlessGame.h"

namespace {

class HeardSpeech : public engine::Speech {
 public:
  bool available() override { return true; }
  void Say(const std::string& text, const std::string&) override { said.push_back(text); }
  std::vector<std::string> said;
};

class SetAsideNoticeTest : public ::testing::Test, public HeadlessGame {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Localization::Main().Load(Assets() / "localization.csv"));
    Announcer::speech = &voice;
  }
  void TearDown() override {
    Stop();
    Announcer::speech = nullptr;
    engine::Localization::Main().SetLanguage("English");
  }

  // One run of the program on the store in the folder: the start-up screen, then the table.
  void Launch() {
    Stop();
    engine::PrefsStore::Install(engine::PrefsStore::Open(folder.path()));
    Start();
    RegisterScenes();
    engine::SceneManager::Load(0);
    for (int frame = 0; frame < 600 && engine::SceneManager::activeIndex() != LoginScene::kGameScene; ++frame)
      Step();
    ASSERT_EQ(engine::SceneManager::activeIndex(), LoginScene::kGameScene);
    GameSetting::Instance()->speech = 1;
    Step(30);
  }
  static UIMessageBox* Box() {
    SetAsideNotice* notice = engine::SceneManager::FindFirst<SetAsideNotice>(true);
    return notice ? notice->box : nullptr;
  }
  void Press(int code) {
    backend.PressKey(code);
    Step();
  }

  TempFolder folder;
  HeardSpeech voice;
};

TEST_F(SetAsideNoticeTest, ADamagedStoreIsToldOnceInTheMachinesLanguage) {
  struct Case {
    const char* locale;
    std::string text;
  };
  const Case cases[] = {
      {"en_US", "Your saved data could not be read and was set aside. The game starts afresh."},
      {"de_DE", "Deine gespeicherten Daten konnten nicht gelesen werden und wurden beiseitegelegt. Das Spiel beginnt neu."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    std::ofstream(folder / "prefs.db", std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
    backend.SetPreferredLocale(c.locale);
    voice.said.clear();
    Launch();
    ASSERT_FALSE(engine::PrefsStore::Current().setAsideAs().empty()) << "the file was not set aside";
    UIMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsShowing()) << "the player was not told";
    EXPECT_EQ(box->uiText->text(), c.text);
    EXPECT_EQ(voice.said, std::vector<std::string>{c.text}) << "the box was not read aloud as it opened";

    // The keyboard reaches it as any box: Tab to OK, Enter.
    engine::KeyboardFocus& focus = ui->focus();
    EXPECT_EQ(focus.topModal(), box->object().GetComponent<engine::Panel>());
    Press(engine::keycode::Tab);
    EXPECT_EQ(focus.focused(), box->uiConfirm->object().GetComponent<engine::Collider>());
    Press(engine::keycode::Return);
    Step(30);
    EXPECT_FALSE(box->IsShowing());

    Launch();  // the next start, on the fresh store the first one made
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(Box()->IsShowing()) << "told again on the next start";
  }
}

TEST_F(SetAsideNoticeTest, ASoundStoreTellsNothing) {
  Launch();  // a first start: no file yet
  engine::PrefsStore::Current().SetInt("cardMode", 3);
  Launch();
  EXPECT_EQ(GameSetting::Instance()->cardMode, 3) << "the store did not last from one start to the next";
  ASSERT_NE(Box(), nullptr);
  EXPECT_FALSE(Box()->IsShowing());
}

}  // namespace
