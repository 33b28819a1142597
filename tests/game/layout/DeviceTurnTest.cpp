/*
 * Checks which of the two displays, portrait or landscape, the game uses when the device turns,
 * the window changes shape or the game starts, and what happens to open screens on the way. The
 * fixture's Turn hands a turn straight to the controller, while the resizing test changes the
 * window and waits for the watcher to notice. In both, the stored orientation choice decides
 * whether the layout may change. The last test builds a new game for each case, since it is about
 * what the choice does at the start.
 */
#include <map>

#include "LayoutFixture.h"
#include "control/DeviceEvent.h"
#include "control/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIRoot.h"
#include "table/MoveRule.h"

namespace {

using engine::DeviceOrientation;
using engine::ScreenOrientation;

class DeviceTurnTest : public LayoutFixture {
 protected:
  // Skips the watcher, so a turn is judged on the controller's own rules and takes effect without
  // waiting for a reading.
  void Turn(DeviceOrientation to) {
    ui().OnOrientationChange(to);
    Step(2);
  }
};

TEST_F(DeviceTurnTest, TurnsFollowTheDeviceWithAutoAndOnlyFlipThePictureWithAFixedChoice) {
  struct Case {
    const char* name;
    int setting;
    DeviceOrientation turn;
    // 0 is portrait and 1 landscape, the values of Orientation that index the pairs of display
    // copies.
    int kind;                 // the layout afterwards
    ScreenOrientation screen;  // what the screen was set to
  };
  // The order matters, for each case starts where the last one ended. "Lying flat" keeps portrait
  // because the case before it had turned back, and the ignored landscape turn leaves the screen
  // as that case found it.
  const Case cases[] = {
      {"auto, to landscape", Orientation::auto_, DeviceOrientation::LandscapeLeft, 1,
       ScreenOrientation::LandscapeLeft},
      {"auto, landscape turned over", Orientation::auto_, DeviceOrientation::LandscapeRight, 1,
       ScreenOrientation::LandscapeRight},
      {"auto, back to portrait", Orientation::auto_, DeviceOrientation::Portrait, 0, ScreenOrientation::Portrait},
      {"auto, lying flat", Orientation::auto_, DeviceOrientation::FaceUp, 0, ScreenOrientation::Portrait},
      {"portrait, to landscape: ignored", Orientation::portrait, DeviceOrientation::LandscapeLeft, 0,
       ScreenOrientation::Portrait},
      {"portrait, upside down: the picture turns", Orientation::portrait, DeviceOrientation::PortraitUpsideDown, 0,
       ScreenOrientation::PortraitUpsideDown},
      {"portrait, upright again", Orientation::portrait, DeviceOrientation::Portrait, 0, ScreenOrientation::Portrait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSetting::Instance()->SetOrientation(c.setting);
    Turn(c.turn);
    EXPECT_EQ(ui().currentOrientation, c.kind);
    EXPECT_EQ(engine::Screen::orientation(), c.screen);
    const auto& positions = c.kind == Orientation::landscape ? control->allCardSlotLandscape : control->allCardSlot;
    // Pile 7 is the first column; its parent tells which layout's places the table was moved to.
    EXPECT_EQ(Pile(7).object().parent(), positions[7]) << "the columns stand on the other layout's positions";
    // The reference width follows the layout: 1280 units on its side, 720 upright.
    EXPECT_EQ(engine::UIRoot::Find()->referenceWidth(), c.kind == Orientation::landscape ? 1280 : 720);
  }
}

TEST_F(DeviceTurnTest, TurnsAreIgnoredWhileTheGamePlaysItself) {
  control->autoPlaying = true;
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(ui().currentOrientation, Orientation::portrait);
  control->autoPlaying = false;
  // The same turn again, so that the flag is the only difference between being ignored and being
  // followed.
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(ui().currentOrientation, Orientation::landscape);
}

TEST_F(DeviceTurnTest, OpenScreensMoveToTheOtherDisplayAndTheBarKeepsItsState) {
  auto* uiRoot = &engine::UIRoot::Find()->object();
  auto make = [&](const std::string& name) {
    // Index 0 is the portrait copy and 1 the landscape copy, the order the controller expects.
    std::array<engine::Object*, 2> copies{};
    for (int i = 0; i < 2; ++i) copies[i] = engine::Object::Create(name + std::to_string(i), uiRoot);
    return copies;
  };
  using Handover = UIControl::DisplayCopies::Handover;
  std::map<engine::Object*, bool> collapsed;
  std::vector<std::string> seen;
  // Notes the call and then carries it out, so seen gives the order of calls and activeSelf the
  // result.
  auto record = [&](engine::Object& copy, bool show) {
    seen.push_back(copy.name() + (show ? " opens" : " closes"));
    copy.SetActive(show);
  };
  const auto bar = make("bar"), options = make("options"), chooser = make("chooser"), stats = make("stats");
  engine::Object* promotion = engine::Object::Create("promotion", uiRoot);
  std::vector<std::string> laidOut;
  // The bar gets no show function. It has one that carries its state from the old copy to the new,
  // played here by the collapsed map, and one that places its buttons.
  ui().AddDisplayCopies({Handover::bar, bar, {},
                         [&](engine::Object& from, engine::Object& to) { collapsed[&to] = collapsed[&from]; },
                         [&](engine::Object& copy) { laidOut.push_back(copy.name()); }});
  ui().AddDisplayCopies({Handover::screen, options, record});
  ui().AddDisplayCopies({Handover::subScreen, chooser, record});
  ui().AddDisplayCopies({Handover::screen, stats, record});
  // One object fills both places because the promotion has no second copy: a turn just closes it.
  ui().AddDisplayCopies({Handover::close, {promotion, promotion}, record});
  // Starts as in portrait play, with the bar, the options, the chooser and the promotion open and
  // the statistics closed.
  bar[1]->SetActive(false);
  chooser[1]->SetActive(false);
  stats[0]->SetActive(false);
  stats[1]->SetActive(false);
  options[1]->SetActive(false);
  collapsed[bar[0]] = true;

  GameSetting::Instance()->SetOrientation(Orientation::auto_);
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_FALSE(bar[0]->activeSelf());
  EXPECT_TRUE(bar[1]->activeSelf());
  EXPECT_TRUE(collapsed[bar[1]]) << "the landscape bar lost the collapse";
  EXPECT_TRUE(options[1]->activeSelf());
  EXPECT_FALSE(options[0]->activeSelf());
  EXPECT_TRUE(chooser[1]->activeSelf());
  EXPECT_FALSE(chooser[0]->activeSelf());
  // The closed statistics still get a close call for their portrait copy, seen as "stats0 closes"
  // below, but no opening in landscape.
  EXPECT_FALSE(stats[1]->activeSelf()) << "a closed screen opened in the other display";
  EXPECT_FALSE(promotion->activeSelf());
  // The options open before the portrait copy closes; the chooser's portrait copy goes at once,
  // without its closing animation.
  EXPECT_EQ(seen, (std::vector<std::string>{"options1 opens", "options0 closes", "chooser1 opens", "stats0 closes",
                                            "promotion closes"}));
  // The turn itself may have placed the buttons, so only what the hand change does is counted.
  laidOut.clear();
  SetHand(true);
  EXPECT_EQ(laidOut, (std::vector<std::string>{"bar1"})) << "the live bar's buttons were not placed for the hand";
}

TEST_F(DeviceTurnTest, ResizingTheWindowWithAutoSwitchesTheDisplayOnTheNextReading) {
  backend.Resize({1280, 720});
  // Two frames fall short of the watcher's next reading; the ten after them reach it.
  Step(2);
  EXPECT_EQ(ui().currentOrientation, Orientation::portrait) << "switched before the watcher read the turn";
  Step(10);
  EXPECT_EQ(ui().currentOrientation, Orientation::landscape);
  // In landscape the stock stands at place 6, so the table has been laid out anew and not only the
  // display switched.
  EXPECT_EQ(PositionOf(MoveRule::deckIndex), 6);
  ui().deviceEvent->SetLocked(true);
  // The window is upright again while the watcher is locked, so display and window differ until
  // the lock is lifted.
  SetScreen({720, 1280});
  EXPECT_EQ(ui().currentOrientation, Orientation::landscape) << "a locked watcher reported the turn";
  ui().deviceEvent->SetLocked(false);
  Step(10);
  EXPECT_EQ(ui().currentOrientation, Orientation::portrait) << "the turn was lost while locked";
  SetScreen({1280, 720});
  // Chosen while the display is already landscape, so the next change of the window tests only
  // whether the choice holds.
  GameSetting::Instance()->SetOrientation(Orientation::landscape);
  SetScreen({720, 1280});
  EXPECT_EQ(ui().currentOrientation, Orientation::landscape) << "a fixed landscape choice followed the window";
  EXPECT_FALSE(GameControl::TableIsPortrait()) << "the table's query read the window's shape, not the display";
}

// A player who chose landscape starts in landscape and the window takes that shape; with
// `auto` the game starts the way the device is held.
TEST(StoredOrientationTest, TheStoredChoiceHoldsFromTheStart) {
  // Two cases start with a window that disagrees with the stored choice and two leave it to the
  // window.
  struct Case {
    const char* name;
    int stored;
    engine::Size screen;
    int kind;
  };
  const Case cases[] = {
      {"landscape, started upright", Orientation::landscape, {720, 1280}, Orientation::landscape},
      {"portrait, started on its side", Orientation::portrait, {1280, 720}, Orientation::portrait},
      {"auto, held on its side", Orientation::auto_, {1280, 720}, Orientation::landscape},
      {"auto, held upright", Orientation::auto_, {720, 1280}, Orientation::portrait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame game(c.screen);
    game.Start();
    // Stored before the scene loads, so the controller finds the choice when it starts and does
    // not have to switch later.
    GameSetting::Instance()->SetOrientation(c.stored);
    RegisterScenes();
    engine::SceneManager::Load(1);
    game.Step(20);
    ASSERT_NE(UIControl::uiControl, nullptr);
    EXPECT_EQ(UIControl::uiControl->currentOrientation, c.kind);
    // The window must match the display as well: started at 720 by 1280 with landscape stored, it
    // has to end up wider than it is high.
    EXPECT_EQ(engine::Screen::width() > engine::Screen::height(), c.kind == Orientation::landscape)
        << "the window kept the other shape";
  }
}

}  // namespace
