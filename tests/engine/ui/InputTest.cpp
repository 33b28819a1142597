/*
 * Checks which object receives a tap or drag, and in what form. Area builds targets whose
 * listeners write to a shared log and add up drag deltas; the tests queue pointer input on the
 * headless backend, step frames to deliver it, then compare the log. Input has no effect until a
 * frame runs, so an expectation must follow TapAt or Deliver. The cases cover depth order,
 * inactive targets, modal panels, the line between tap and drag, and listeners attached late.
 */
#include "UIFixture.h"
#include "engine/ui/EventListener.h"

namespace engine::test {
namespace {

// Hit areas of 100 × 100 units with listeners that note what reached them.
class InputTest : public UITest {
 protected:
  // A negative panelDepth adds no Panel, so the area belongs to the panel of its parent. The
  // collider is given no size: its hit area is the widget's 100 × 100 box.
  Object* Area(const std::string& name, Vec3 at, int panelDepth, int widgetDepth = 0, Object* parent = nullptr) {
    Object* o = Make(name, parent, at);
    if (panelDepth >= 0) o->AddComponent<Panel>()->SetDepth(panelDepth);
    auto* w = o->AddComponent<Widget>();
    w->SetSize(100, 100);
    w->SetDepth(widgetDepth);
    o->AddComponent<Collider>();
    auto& l = EventListener::Get(*o);
    l.onClick = [this](Object& hit) { log.push_back("tap " + hit.name()); };
    l.onPress = [this](Object& hit, bool down) { log.push_back((down ? "down " : "up ") + hit.name()); };
    l.onDragStart = [this](Object& hit) { log.push_back("drag-start " + hit.name()); };
    // Summing the deltas lets a test compare the whole movement, while the count shows how many
    // reports it came in.
    l.onDrag = [this](Object&, Vec2 d) { dragged = dragged + d; ++drags; };
    l.onDragEnd = [this](Object& hit) { log.push_back("drag-end " + hit.name()); };
    return o;
  }
  void TapAt(Vec2 pixel) {
    backend.Tap(pixel);
    Frame();
  }
  std::vector<std::string> log;
  Vec2 dragged;
  int drags = 0;
};

// The middle of the default 720 × 1280 screen, where an object at the UI origin lies.
const Vec2 kCentre{360, 640};

TEST_F(InputTest, TopmostByDepthTakesTheTap) {
  struct Case {
    const char* name;
    int lowPanel, lowWidget, highPanel, highWidget;
  };
  // "top" is created first, so tree order alone would give the tap to "under".
  for (Case c : {Case{"panel depth", 100, 0, 101, 0}, Case{"widget depth in one panel", 5, 1, 5, 2},
                 Case{"panel beats widget depth", 100, 50, 101, 0}}) {
    SCOPED_TRACE(c.name);
    Object* top = Area("top", {}, c.highPanel, c.highWidget);
    Object* under = Area("under", {}, c.lowPanel, c.lowWidget);
    log.clear();
    TapAt(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"down top", "up top", "tap top"}));
    // Both must be gone before the next case puts its own pair at the same spot.
    Object::Destroy(top);
    Object::Destroy(under);
    Frame();
  }
}

TEST_F(InputTest, InactiveOrOffTargetsAreNeverHit) {
  Object* top = Area("top", {}, 2);
  Area("under", {}, 1);
  top->SetActive(false);
  TapAt(kCentre);
  EXPECT_EQ(log.back(), "tap under");
  top->SetActive(true);
  top->GetComponent<Collider>()->SetEnabled(false);
  TapAt(kCentre);
  EXPECT_EQ(log.back(), "tap under");
  // Emptied first, because the check below is that the miss adds nothing at all.
  log.clear();
  TapAt({kCentre.x + 51, kCentre.y});  // just outside the 100-unit box
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, ModalPanelTakesTapsMeantForWhatLiesBelow) {
  Area("card", {}, 1000);  // a card on top of the table, but below the dialog's depth
  Object* dialog = Make("dialog");
  auto* panel = dialog->AddComponent<Panel>();
  panel->SetDepth(2000);
  panel->SetModal(true);
  // Depth -1 gives the button no panel of its own, which is what keeps it reachable while the
  // dialog is modal.
  Area("ok", {0, 300, 0}, -1, 0, dialog);  // the dialog's own button, in the dialog's panel

  // The dialog has no collider here, so it is the modal flag alone that keeps the tap from the
  // card.
  TapAt(kCentre);
  EXPECT_TRUE(log.empty()) << "the card under the open dialog got the tap";
  TapAt(root->UIToScreen({0, 300}));
  EXPECT_EQ(log.back(), "tap ok");

  dialog->SetActive(false);
  TapAt(kCentre);
  EXPECT_EQ(log.back(), "tap card") << "a closed dialog still blocks the table";
}

TEST_F(InputTest, ModalPanelTakesTapsMeantForWidgetsAtItsOwnDepth) {
  // A button of the table in a panel of the dialog's depth, drawn above the dialog by widget depth.
  Area("table button", {}, 2000, 50);
  Object* dialog = Make("dialog");
  auto* panel = dialog->AddComponent<Panel>();
  panel->SetDepth(2000);
  panel->SetModal(true);
  Area("ok", {0, 300, 0}, -1, 0, dialog);

  TapAt(kCentre);
  EXPECT_TRUE(log.empty()) << "a widget beside the open dialog at its depth got the tap";
  TapAt(root->UIToScreen({0, 300}));
  EXPECT_EQ(log.back(), "tap ok");
}

TEST_F(InputTest, ModalPanelLetsHigherPanelsThrough) {
  Object* dialog = Make("dialog");
  auto* panel = dialog->AddComponent<Panel>();
  panel->SetDepth(10);
  panel->SetModal(true);
  Area("toast", {}, 20);
  TapAt(kCentre);
  EXPECT_EQ(log.back(), "tap toast");
}

TEST_F(InputTest, DragReportsScreenPixelDeltasWithYUpAndNoTap) {
  Area("card", {}, 100);
  // The steps are (10, 10), (30, 30) and (20, 10) with y turned upwards, which makes (60, 50) in
  // three reports. The first step counts too: nothing is lost to the tap threshold.
  backend.Drag({{360, 640}, {370, 630}, {400, 600}, {420, 590}});
  Deliver();
  EXPECT_EQ(log, (std::vector<std::string>{"down card", "drag-start card", "up card", "drag-end card"}));
  EXPECT_EQ(dragged, (Vec2{60, 50})) << "the deltas add up to the whole movement";
  EXPECT_EQ(drags, 3);
}

TEST_F(InputTest, DeltasStayInPixelsOnADenseScreen) {
  backend.Resize({1080, 1920});  // 1.5 pixels per unit
  Frame();
  Area("card", {}, 100);
  backend.Drag({{540, 960}, {540, 900}});
  Deliver();
  // The 60 pixels are 40 units on this screen; a listener that wants units has to convert.
  EXPECT_EQ(dragged, (Vec2{0, 60}));
}

TEST_F(InputTest, SmallWobbleIsStillATap) {
  Area("card", {}, 100);
  // The pointer strays no more than about 4 pixels from where it went down.
  backend.Drag({{360, 640}, {363, 642}, {361, 644}});
  Deliver();
  EXPECT_EQ(log, (std::vector<std::string>{"down card", "up card", "tap card"}));
  EXPECT_EQ(drags, 0);
}

TEST_F(InputTest, ListenerAttachedAtRunTimeAndMovedTargetsFollowTheirObject) {
  Object* plain = Make("plain", nullptr, {200, 0, 0});
  plain->AddComponent<Collider>(Vec2{}, Vec2{50, 50});
  TapAt(root->UIToScreen({200, 0}));  // nothing listens yet
  std::string tapped;
  EventListener::Get(*plain).onClick = [&](Object& o) { tapped = o.name(); };
  // The position is written directly, with no call to the collider, so the hit area has to be
  // taken from the object's current place.
  plain->localPosition = {-200, 0, 0};
  TapAt(root->UIToScreen({200, 0}));
  EXPECT_EQ(tapped, "");
  TapAt(root->UIToScreen({-200, 0}));
  EXPECT_EQ(tapped, "plain");
}

}  // namespace
}  // namespace engine::test
