// What is read aloud, through a voice that records instead of speaking.
#include <string>
#include <utility>
#include <vector>

#include "OptionFixture.h"
#include "control/Announcer.h"
#include "control/GameSetting.h"
#include "dialogs/UIMessageBox.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/audio/Speech.h"
#include "engine/core/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "table/MoveHistory.h"

namespace {

// Keeps each spoken text in order and counts how often it was asked for. Tests flip present to
// play a machine without speech.
class RecordingSpeech : public engine::Speech {
 public:
  bool present = true;
  int asked = 0;  // how often the game asked whether speech is there
  std::vector<std::pair<std::string, std::string>> said;  // text, language

  // Counting here lets a test tell "asked and got no" from "did not ask at all", which look the
  // same in said.
  bool available() override {
    ++asked;
    return present;
  }
  void Say(const std::string& text, const std::string& language) override { said.emplace_back(text, language); }
};

class SpeechTest : public OptionFixture {
 protected:
  void SetUp() override {
    OptionFixture::SetUp();
    // The announcer holds a plain pointer to this fixture's member, so TearDown has to take it
    // back before voice is destroyed.
    Announcer::speech = &voice;
    GameSetting::Instance()->speech = 1;
    Step();
  }
  void TearDown() override {
    // Cleared before the base teardown, so nothing that runs there can still speak into the voice.
    Announcer::speech = nullptr;
    OptionFixture::TearDown();
  }
  // What the next frames say, from now on.
  std::vector<std::string> SaidAfter(const std::function<void()>& act) {
    // Whatever setup, dealing or an earlier step has said is dropped, so the result holds only
    // what act caused.
    voice.said.clear();
    act();
    Step();  // what the frame's end changed (a dialog's focus) is read in the next frame
    Settle();
    std::vector<std::string> texts;
    // The language is left out here; the test of languages reads voice.said itself.
    for (const auto& [text, language] : voice.said) texts.push_back(text);
    return texts;
  }
  RecordingSpeech voice;
};

TEST_F(SpeechTest, EveryMoveIsReadWithTheCardItTurnedUp) {
  struct Case {
    const char* name;
    // Piles by number, each listed from its lowest card up, with false for a face-down card. {7,
    // {{S, 10, false}, {H, 7}}} is column 7 with a hidden ten of spades under the seven of hearts.
    // Pile 0 is a foundation and pile 6 the stock.
    PileCards deal;
    std::pair<Suit, int> tapped;  // rank 0: the stock
    std::string said;
  };
  // Column 13's face-down card keeps every deal short of the automatic finish.
  const Case cases[] = {
      {"onto a column, uncovering a card",
       {{7, {{S, 10, false}, {H, 7}}}, {8, {{S, 8}}}},
       {H, 7},
       "Seven of hearts onto eight of spades; ten of spades turned up"},
      {"to a foundation", {{0, {{D, 1}}}, {7, {{D, 2}}}}, {D, 2}, "Two of diamonds to the foundation"},
      {"a king to an empty column", {{7, {{C, 5}}}, {8, {{H, 9, false}, {S, 13}}}}, {S, 13},
       "King of spades to an empty column; nine of hearts turned up"},
      {"a run moves by its lowest card", {{7, {{S, 12}}}, {9, {{D, 10, false}, {H, 11}, {C, 10}}}}, {H, 11},
       "Jack of hearts onto queen of spades; ten of diamonds turned up"},
      {"a draw names the card drawn", {{6, {{C, 4}}}}, {S, 0}, "Four of clubs drawn"},
  };
  SetDrawMode(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PileCards deal = c.deal;
    // Added to a copy because the cases are const. Column 13 takes no part in any of the moves.
    deal.push_back({13, {{D, 13, false}, {C, 13}}});
    Deal(deal);
    Settle();
    const auto said = SaidAfter([&] {
      if (c.tapped.second == 0) TapStock();
      else Tap(Card(c.tapped.first, c.tapped.second));
    });
    // The whole list is compared, so the move and the turned-up card must come as one sentence,
    // and nothing may be said twice.
    EXPECT_EQ(said, std::vector<std::string>{c.said});
  }
  // Undoes the draw of the last case; the undo is read as such, without naming a card.
  EXPECT_EQ(SaidAfter([&] { control->UndoMove(); }), std::vector<std::string>{"Move undone"});
}

TEST_F(SpeechTest, TheCardsAndTheMoveAreReadInTheCurrentLanguage) {
  struct Case {
    const char* language;
    const char* code;
    std::string said;
  };
  // The same move in each language. German and Japanese name the suit before the rank and French
  // the rank first, so a sentence put together in English order would fail.
  const Case cases[] = {
      {"French", "fr", "Sept de cœur sur huit de pique; dix de pique retournée"},
      {"German", "de", "Herz-Sieben auf Pik-Acht; Pik-Zehn aufgedeckt"},
      {"Japanese", "ja", "ハートの7をスペードの8の上へ; スペードの10が表になりました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    engine::Localization::Main().SetLanguage(c.language);
    Deal({{7, {{S, 10, false}, {H, 7}}}, {8, {{S, 8}}}});
    Settle();
    // Cleared after the deal has settled, so a reading caused by the language change or the deal
    // is not counted as the move's.
    voice.said.clear();
    Tap(Card(H, 7));
    Settle();
    // Fatal, because the next two lines index the first entry and must not run on an empty list.
    ASSERT_EQ(voice.said.size(), 1u);
    EXPECT_EQ(voice.said[0].first, c.said);
    EXPECT_EQ(voice.said[0].second, c.code);
  }
}

// The steps build on each other: the box opened first is the one whose OK button Tab reaches and
// Return presses, and its closing brings back the table.
TEST_F(SpeechTest, AScreenIsReadAsItOpensAndTheTableAsItCloses) {
  const auto opened = SaidAfter([&] {
    control->ShowMessageBox("Thanks for your rating.");
    StepSeconds(0.3);
  });
  EXPECT_EQ(opened, std::vector<std::string>{"Thanks for your rating."});
  // The keyboard's focus is read as it moves.
  EXPECT_EQ(SaidAfter([&] {
              backend.PressKey(engine::keycode::Tab);
              Step();
            }),
            std::vector<std::string>{"OK"});
  const auto closed = SaidAfter([&] {
    backend.PressKey(engine::keycode::Return);
    // Long enough for the box to go away, since the table is read only after that.
    StepSeconds(0.5);
  });
  EXPECT_EQ(closed, std::vector<std::string>{"Table"});
  // The box that says the game is stuck is read by its message, as every other box.
  EXPECT_EQ(SaidAfter([&] {
              control->uiNoMoreMoves->Show(true, "No more moves", [](bool) {});
              StepSeconds(0.3);
            }),
            std::vector<std::string>{"No more moves"});
}

TEST_F(SpeechTest, WithTheSettingOffNothingIsReadAndTheVoiceIsNeverAsked) {
  GameSetting::Instance()->speech = 0;
  // SetUp ran a frame with speech switched on, which may already have asked, so the count starts
  // again here.
  voice.asked = 0;
  Deal({{7, {{S, 10, false}, {H, 7}}}, {8, {{S, 8}}}});
  Settle();
  const auto said = SaidAfter([&] {
    Tap(Card(H, 7));
    control->ShowMessageBox("Thanks for your rating.");
    StepSeconds(0.3);
  });
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(voice.asked, 0);
  // Shows that the tap did move the card, so the silence comes from the setting and not from a
  // move that failed.
  EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
}

TEST_F(SpeechTest, TheOptionsRowSwitchesSpeechOrSaysItIsNotAvailable) {
  struct Case {
    const char* name;
    bool present;
    const char* caption;
  };
  for (Case c : {Case{"a machine with speech", true, "Speech"},
                 Case{"a machine without", false, "Speech is not available"}}) {
    SCOPED_TRACE(c.name);
    // Set before the screen opens, so the row is built for this kind of machine.
    voice.present = c.present;
    GameSetting::Instance()->speech = 0;
    UIOption& option = Open();
    ASSERT_NE(option.uiSpeech, nullptr);
    EXPECT_EQ(option.uiSpeechCaption->text(), c.caption);
    // Without speech the switch itself goes and only the caption stays, to say why.
    EXPECT_EQ(option.uiSpeech->object().activeInHierarchy(), c.present);
    if (c.present) {
      Reveal(option, option.uiSpeech->object());
      TapOn(option.uiSpeech);
      EXPECT_EQ(GameSetting::Instance()->speech, 1);
      // The default given is 0, so a 1 can only have been written by the tap.
      EXPECT_EQ(store().GetInt("speech", 0), 1) << "the setting was not stored";
    }
    option.OnClose();
    StepSeconds(0.5);
  }
  // Without speech nothing is read, whatever the setting says.
  GameSetting::Instance()->speech = 1;
  // voice.present is still false from the loop's last case, so this move runs with the setting on
  // and no speech behind it.
  Deal({{7, {{H, 7}}}, {8, {{S, 8}}}});
  Settle();
  EXPECT_TRUE(SaidAfter([&] { Tap(Card(H, 7)); }).empty());
}

}  // namespace
