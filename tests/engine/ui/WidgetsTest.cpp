/*
 * Checks the interactive and self-placing components: buttons, toggles, progress bars, grids,
 * anchors, scroll views and particles. The tests build objects under the fixture's root, feed
 * pointer input through the headless backend, step frames, and read back state, positions or drawn
 * items. Input and per-frame work such as gliding need a frame first, while setters like SetValue
 * and Reposition are checked at once. Two tests also count presents, because a scene at rest must
 * stop drawing.
 */
#include <array>

#include "UIFixture.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

class WidgetsTest : public UITest {
 protected:
  // A tappable 100 × 100 box at `at` with component T on it.
  template <class T>
  T* Tappable(const std::string& name, Vec3 at = {}) {
    Object* o = Make(name, nullptr, at);
    o->AddComponent<Widget>()->SetSize(100, 100);
    o->AddComponent<Collider>();
    // T is added last, so widget and collider are already on the object when it is created.
    return o->AddComponent<T>();
  }
  void TapAt(Vec3 ui) {
    // Takes UI units from the screen's middle with y up, and turns them into the pixels the
    // backend expects.
    backend.Tap(root->UIToScreen({ui.x, ui.y}));
    Frame();
  }
};

TEST_F(WidgetsTest, ButtonHandlersAddReplaceAndDisable) {
  auto* button = Tappable<Button>("restart");
  std::vector<std::string> calls;
  button->onClick.Add([&] { calls.push_back("first"); });
  button->onClick.Add([&] { calls.push_back("second"); });
  TapAt({});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  // Set drops both handlers added before, where Add would have put a third behind them.
  button->onClick.Set([&] { calls.push_back("only"); });
  calls.clear();
  TapAt({});
  EXPECT_EQ(calls, (std::vector<std::string>{"only"}));

  button->SetInteractive(false);
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(button->state(), Button::Disabled);
  calls.clear();
  TapAt({});
  EXPECT_TRUE(calls.empty()) << "a disabled button reacted";
  // Turning the button off and on keeps its handlers, so the next tap calls the same one.
  button->SetInteractive(true);
  EXPECT_EQ(button->state(), Button::Normal);
  TapAt({});
  EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

TEST_F(WidgetsTest, ButtonTintsWhileHoveredAndPressed) {
  auto* button = Tappable<Button>("ok");
  auto* face = button->object().GetComponent<Widget>();
  // The colour at rest is read after a frame, as the value to compare the tints with.
  Frame();
  const Color normal = face->color();
  backend.Queue({{InputEvent::Kind::PointerDown, {360, 640}}});
  Frame();
  EXPECT_EQ(button->state(), Button::Pressed);
  EXPECT_NE(face->color(), normal);
  backend.Queue({{InputEvent::Kind::PointerUp, {360, 640}}});
  Frame();
  EXPECT_EQ(button->state(), Button::Hover) << "the mouse still rests on it";
  // The box covers x 310 to 410 and y 590 to 690, so (20, 20) lies outside it and (370, 650)
  // inside.
  backend.Queue({{InputEvent::Kind::PointerMove, {20, 20}}});
  Frame();
  EXPECT_EQ(button->state(), Button::Normal);
  EXPECT_EQ(face->color(), normal);
  backend.Queue({{InputEvent::Kind::PointerMove, {370, 650}}});
  Frame();
  EXPECT_EQ(button->state(), Button::Hover);
}

TEST_F(WidgetsTest, TogglesFlipAndTwoOfAGroupActAsTabs) {
  auto* draw1 = Tappable<Toggle>("draw1", {-100, 0, 0});
  auto* draw3 = Tappable<Toggle>("draw3", {100, 0, 0});
  auto* sound = Tappable<Toggle>("sound", {0, 300, 0});
  auto* shown = Tappable<Toggle>("shown", {0, -300, 0});
  // Toggles that share a group number switch each other off. The sound toggle has no group set, so
  // it flips freely.
  draw1->group = draw3->group = 1;
  shown->interactive = false;
  auto* check = Make("check", &draw1->object())->AddComponent<Widget>();
  draw1->checkmark = check;
  std::vector<std::string> changes;
  // The pointer t is captured by value, because the loop variable is gone when the handler runs;
  // the list is captured by reference and outlives the taps.
  for (auto* t : {draw1, draw3, sound})
    t->onChange.Add([&, t](bool on) { changes.push_back(t->object().name() + (on ? " on" : " off")); });

  // Setting the value in code reports a change just as a tap does: this is the "draw1 on" in the
  // list below.
  draw1->SetValue(true);
  EXPECT_EQ(check->alpha(), 1);
  TapAt({100, 0, 0});
  EXPECT_TRUE(draw3->value());
  EXPECT_FALSE(draw1->value());
  EXPECT_EQ(check->alpha(), 0);
  TapAt({100, 0, 0});
  EXPECT_TRUE(draw3->value()) << "a tab that is on turned itself off";
  TapAt({0, 300, 0});
  TapAt({0, 300, 0});
  TapAt({0, -300, 0});
  EXPECT_FALSE(shown->value()) << "a display-only toggle changed on a tap";
  // The tab that goes off reports before the one that comes on. The second tap on draw3 reports
  // nothing, since its value did not change.
  EXPECT_EQ(changes, (std::vector<std::string>{"draw1 on", "draw1 off", "draw3 on", "sound on", "sound off"}));
}

TEST_F(WidgetsTest, ProgressBarFillsFromTheLeft) {
  auto* fill = Make("fill")->AddComponent<Widget>();
  fill->SetSize(400, 24);
  auto* bar = fill->object().AddComponent<ProgressBar>();
  bar->foreground = fill;
  // Values are clamped to 0 to 1, so 1.5 gives 400 and -1 gives 0. The step from 0 back to full
  // matters: the bar must remember the 400 units, as the widget itself is 0 wide by then.
  for (auto [value, width] : {std::pair{0.25f, 100}, {1.f, 400}, {0.f, 0}, {1.5f, 400}, {-1.f, 0}}) {
    bar->SetValue(value);
    EXPECT_EQ(fill->width(), width) << value;
  }
}

TEST_F(WidgetsTest, GridOrdersChildrenByName) {
  Object* list = Make("list", nullptr, {-200, 300, 0});
  auto* grid = list->AddComponent<Grid>();
  grid->cellWidth = 120;
  grid->cellHeight = 170;
  grid->columns = 3;
  // Made out of order and far from their cells, so neither creation order nor the old position can
  // give the expected result.
  for (const char* name : {"03", "01", "00", "02", "04"}) Make(name, list, {999, 999, 0});
  Make("hidden", list, {5, 5, 0})->SetActive(false);
  grid->Reposition();
  // Cells fill row by row: "04" has index 4, which is column 1 of row 1 and so (120, -170). The
  // inactive child takes no cell and keeps its place.
  const std::map<std::string, Vec3> expected = {
      {"00", {0, 0, 0}}, {"01", {120, 0, 0}}, {"02", {240, 0, 0}}, {"03", {0, -170, 0}}, {"04", {120, -170, 0}},
      {"hidden", {5, 5, 0}}};
  for (Object* child : list->children()) EXPECT_EQ(child->localPosition, expected.at(child->name())) << child->name();
}

TEST_F(WidgetsTest, AnchorKeepsTheBottomEdgeAtItsOffset) {
  auto* prompt = Make("prompt")->AddComponent<Widget>();
  prompt->SetSize(600, 100);
  auto* anchor = prompt->object().AddComponent<Anchor>();
  anchor->edge = Anchor::Edge::Bottom;
  // Applied at once: the position is checked below without a frame in between.
  anchor->SetOffset(650);
  // The screen's bottom is at y -640 in portrait: the box's bottom edge at 10, its centre at 60.
  EXPECT_FLOAT_EQ(prompt->object().localPosition.y, 60);
  backend.Resize({1280, 720});
  root->SetReferenceSize(1280, 720, true, false);
  anchor->SetOffset(500);
  Frame();
  // The landscape screen's bottom is at -360; the offset and half the box's height are added to
  // it, which gives 190.
  EXPECT_FLOAT_EQ(prompt->object().localPosition.y, -360 + 500 + 50);
}

TEST_F(WidgetsTest, TabsOfOneGroupInTwoCopiesOfAScreenStayApart) {
  // The same screen twice, each copy under its own panel, as the portrait and landscape displays.
  auto copy = [&](const std::string& name) {
    Object* screen = Make(name);
    screen->AddComponent<Panel>();
    std::array<Toggle*, 2> tabs{};
    for (int i = 0; i < 2; ++i) {
      tabs[i] = Make(name + std::to_string(i), screen)->AddComponent<Toggle>();
      // Both copies use the same number, so the number alone cannot tell the groups apart; the
      // panel above the tabs has to.
      tabs[i]->group = 3;
    }
    return tabs;
  };
  const auto portrait = copy("portrait");
  const auto landscape = copy("landscape");
  int portraitChanges = 0;
  for (Toggle* tab : portrait) tab->onChange.Add([&](bool) { ++portraitChanges; });
  portrait[0]->SetValue(true);
  landscape[1]->SetValue(true);
  EXPECT_TRUE(portrait[0]->value()) << "a tab turned on in the other copy turned this one off";
  EXPECT_EQ(portraitChanges, 1);
  // Within one copy the rule still holds: its other tab goes off, and the portrait copy does not
  // notice.
  landscape[0]->SetValue(true);
  EXPECT_FALSE(landscape[1]->value()) << "tabs of one copy no longer act as a group";
  EXPECT_TRUE(portrait[0]->value());
}

TEST_F(WidgetsTest, AStretchedAnchorSpansTheScreenAlongItsEdge) {
  struct Case {
    const char* name;
    Size screen;
    bool landscape;
    float camera;
    Anchor::Edge edge;
    float inset;
    Rect expected;  // the box in UI units
    bool pinned = true;
  };
  // The inset shortens the bar at both ends but does not move it off its edge: 720 - 2 × 20 = 680
  // wide, with the top still at 640. On the tall screen the camera shows 1280 × 1.21875 = 1560
  // units of height, so the bottom edge is at -780. The unpinned bar keeps y 45, and half its
  // height below that is 5.
  const Case cases[] = {
      {"bar across the bottom", {720, 1280}, false, 1, Anchor::Edge::Bottom, 0, {-360, -640, 720, 80}},
      {"bar across the top, inset", {720, 1280}, false, 1, Anchor::Edge::Top, 20, {-340, 560, 680, 80}},
      {"tall screen, zoomed out", {1080, 2340}, false, 1.21875f, Anchor::Edge::Bottom, 0, {-360, -780, 720, 80}},
      {"landscape", {1280, 720}, true, 1, Anchor::Edge::Top, 0, {-640, 280, 1280, 80}},
      {"strip down the left side", {1280, 720}, true, 1, Anchor::Edge::Left, 0, {-640, -360, 80, 720}},
      // A bar that slides: it spans the screen and keeps the height it was placed at.
      {"unpinned bar", {720, 1280}, false, 1, Anchor::Edge::Bottom, 0, {-360, 5, 720, 80}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.Resize(c.screen);
    Frame();
    root->SetReferenceSize(c.landscape ? 1280 : 720, c.landscape ? 720 : 1280, c.landscape, !c.landscape);
    camera->SetOrthographicSize(c.camera);
    Object* barObject = Make("bar", nullptr, {123, 45, 0});
    auto* bar = barObject->AddComponent<Widget>();
    bar->SetSize(80, 80);
    auto* anchor = barObject->AddComponent<Anchor>();
    anchor->edge = c.edge;
    anchor->pinned = c.pinned;
    anchor->SetStretch(true, c.inset);
    barObject->localPosition = {123, 45, 0};  // moved after the anchor placed it, as a tween does
    Frame();
    const Rect box = bar->localRect();
    const Vec3 at = barObject->localPosition;
    // The rectangle is relative to the object, so the object's position is added to get UI units.
    EXPECT_NEAR(at.x + box.x, c.expected.x, 0.5f);
    EXPECT_NEAR(at.y + box.y, c.expected.y, 0.5f);
    EXPECT_NEAR(box.w, c.expected.w, 1.f);
    EXPECT_NEAR(box.h, c.expected.h, 1.f);
    // Removed so that the next case, with another screen and camera, starts without this bar.
    Object::Destroy(barObject);
    Frame();
  }
}

class ScrollTest : public WidgetsTest {
 protected:
  // A vertical view 200 × 300 units with ten rows of 100 going down from its top.
  ScrollTest() {
    Object* view = Make("view");
    scroll = view->AddComponent<ScrollView>();
    scroll->size = {200, 300};
    // The view has a hit area of its own, as large as its clip, so a drag can start on it where no
    // row has a collider.
    view->AddComponent<Collider>(Vec2{}, Vec2{200, 300});
    content = Make("content", view);
    for (int i = 0; i < 10; ++i) {
      // Row i is centred at -100 × i, so the content reaches from 50 down to -950 in its own
      // units.
      auto* row = Make("row" + std::to_string(i), content, {0, -100.f * i, 0})->AddComponent<Widget>();
      row->SetSize(200, 100);
    }
    scroll->ResetPosition();
  }
  // Two seconds of frames, time enough for a glide or a spring to come to rest.
  void Settle() { Frame(120); }
  ScrollView* scroll = nullptr;
  Object* content = nullptr;
};

TEST_F(ScrollTest, ResetPutsTheFirstRowAtTheTop) {
  EXPECT_FLOAT_EQ(content->localPosition.y, 100);  // row 0's top (50) meets the view's top (150)
  content->localPosition.y = 420;
  scroll->ResetPosition();
  EXPECT_FLOAT_EQ(content->localPosition.y, 100);
}

TEST_F(ScrollTest, DragMovesTheContentAndSpringsBackPastTheStart) {
  backend.Drag({{360, 640}, {360, 600}, {360, 560}});  // 80 pixels up: the list rises 80 units
  Deliver();
  // Checked right after the release, before a glide can add to the 100 + 80.
  EXPECT_NEAR(content->localPosition.y, 180, 1);
  Settle();
  EXPECT_GT(content->localPosition.y, 180) << "no glide after the release";
  EXPECT_LE(content->localPosition.y, 700) << "glided past the end";

  backend.Drag({{360, 500}, {360, 700}, {360, 1100}});  // far down, past the start
  Deliver();
  Settle();
  EXPECT_FLOAT_EQ(content->localPosition.y, 100) << "did not spring back to the start";
  // Frames still run, but with nothing changed they must not lead to a present.
  int presents = backend.presentCount();
  Frame(10);
  EXPECT_EQ(backend.presentCount(), presents) << "a resting list keeps drawing";
}

TEST_F(ScrollTest, GlideStopsAtTheEnd) {
  // Four drags of 280 pixels make 1120, more than the 700 units between start and end, so the end
  // is reached whatever the glide adds.
  for (int i = 0; i < 4; ++i) {
    backend.Drag({{360, 780}, {360, 700}, {360, 600}, {360, 500}});
    Deliver();
  }
  Settle();
  EXPECT_FLOAT_EQ(content->localPosition.y, 100 + 1000 - 300) << "not resting with the last row at the bottom";
}

TEST_F(ScrollTest, ItemsScrollTheViewAndAreOnlyTappedWhereSeen) {
  std::vector<std::string> taps;
  for (Object* row : content->children()) {
    // With colliders the rows take the pointer before the view does, so a drag that starts on one
    // has to be passed on to the scroll view.
    row->AddComponent<Collider>();
    EventListener::Get(*row).onClick = [&](Object& o) { taps.push_back(o.name()); };
  }
  backend.Tap({360, 640});  // the view's middle: row 1 (y 0 - 100 + 100)
  Frame();
  backend.Tap({360, 640 + 200});  // row 3 lies there, but outside the view's clip
  Frame();
  EXPECT_EQ(taps, (std::vector<std::string>{"row1"}));

  backend.Drag({{360, 640}, {360, 600}, {360, 540}});  // starts on row 1
  Deliver();
  EXPECT_EQ(taps.size(), 1u) << "a drag over an item tapped it";
  EXPECT_NEAR(content->localPosition.y, 200, 1) << "dragging an item did not scroll its list";
}

TEST_F(WidgetsTest, ParticlesBurstAndRunOutByThemselves) {
  // The file has to exist in the atlas folder before the particle system asks for the sprite by
  // name.
  WriteSvg("atlas/test/Spark.svg", 64, 64);
  Object* site = Make("site");
  auto* burst = site->AddComponent<ParticleSystem>();
  burst->atlas = "test";
  burst->sprite = "Spark";
  burst->count = 6;
  burst->lifetime = 0.5f;
  burst->SetStartSize(0.05f);  // 32 units at root scale 1/640
  Frame();
  burst->Play();
  Frame();
  auto items = ItemsOf("Spark.svg");
  ASSERT_EQ(items.size(), 6u);
  // One frame after Play the sparks are still close to their full 32 units.
  EXPECT_LT(items[0].dst.w, 32.5f);
  EXPECT_GT(items[0].dst.w, 28);
  EXPECT_TRUE(site->activeSelf());
  // 40 frames are about 0.67 seconds, longer than the lifetime of 0.5.
  Frame(40);
  EXPECT_FALSE(burst->playing());
  // One more present is needed after the last spark dies, or it would stay on the screen; after
  // that, drawing stops.
  EXPECT_TRUE(ItemsOf("Spark.svg").empty()) << "the last sparks were never cleared";
  int presents = backend.presentCount();
  Frame(5);
  EXPECT_EQ(backend.presentCount(), presents);
}

}  // namespace
}  // namespace engine::test
