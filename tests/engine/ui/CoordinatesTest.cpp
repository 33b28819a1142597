/*
 * Checks how UI units map to screen pixels and back on screens of different shapes, and how
 * widgets that follow the screen react. The parameterised test builds a fresh UIWorld for each
 * row, while the RootTest cases reuse one world and reshape it as they go. Both set the screen,
 * the reference size and the camera size before running a frame, then compare the results with
 * values worked out by hand.
 */
#include "UIFixture.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/FitInScreen.h"

namespace engine::test {
namespace {

// UI points start at the screen's centre with y up, pixels at its top left with y down. In the
// first row {100, 200} therefore lands on 360 + 100 = 460 and 640 - 200 = 440.
struct ScreenCase {
  const char* name;
  Size screen;
  int refW, refH;
  bool fitWidth;
  float cameraSize;
  float rootScale;
  float pixelsPerUnit;
  Vec2 ui;     // a point in UI units
  Vec2 pixel;  // where it must land
};

// In these rows pixelsPerUnit is half the screen height × rootScale ÷ cameraSize. For the tall one
// that is 1170 / 640 / 1.21875 = 1.5.
const ScreenCase kScreens[] = {
    {"portrait", {720, 1280}, 720, 1280, false, 1, 1 / 640.f, 1, {100, 200}, {460, 440}},
    {"portrait_hd", {1080, 1920}, 720, 1280, false, 1, 1 / 640.f, 1.5f, {-360, 640}, {0, 0}},
    {"landscape", {1280, 720}, 1280, 720, true, 1, 1 / 360.f, 1, {-640, -360}, {0, 720}},
    // 1080 × 2340 is taller than 9:16: the camera zooms out to 0.5625 ÷ (1080 / 2340).
    {"tall", {1080, 2340}, 720, 1280, false, 1.21875f, 1 / 640.f, 1.5f, {360, -780}, {1080, 2340}},
};

class CoordinatesTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CoordinatesTest, WidgetLandsOnTheExpectedPixel) {
  const ScreenCase& c = GetParam();
  UIWorld f(c.screen);
  // The last two arguments are opposites, so just one side of the reference size is fitted to the
  // screen.
  f.root->SetReferenceSize(c.refW, c.refH, c.fitWidth, !c.fitWidth);
  f.camera->SetOrthographicSize(c.cameraSize);
  f.WriteSvg("atlas/test/Dot.svg", 10, 20);
  f.MakeSprite("dot", "Dot", nullptr, {c.ui.x, c.ui.y, 0});
  f.Frame();

  EXPECT_FLOAT_EQ(f.root->scale(), c.rootScale);
  EXPECT_FLOAT_EQ(f.root->pixelsPerUnit(), c.pixelsPerUnit);
  Vec2 p = f.root->UIToScreen(c.ui);
  EXPECT_NEAR(p.x, c.pixel.x, 1e-3);
  EXPECT_NEAR(p.y, c.pixel.y, 1e-3);
  Vec2 back = f.root->ScreenToUI(c.pixel);
  EXPECT_NEAR(back.x, c.ui.x, 1e-3);
  EXPECT_NEAR(back.y, c.ui.y, 1e-3);

  auto items = f.ItemsOf("Dot.svg");
  ASSERT_EQ(items.size(), 1u);
  // dst holds the top left corner, hence half the 10 × 20 art is taken off the point. The
  // tolerance of one pixel leaves room for rounding.
  float w = 10 * c.pixelsPerUnit, h = 20 * c.pixelsPerUnit;
  EXPECT_NEAR(items[0].dst.x, std::round(c.pixel.x - w / 2), 1) << "centred on its point";
  EXPECT_NEAR(items[0].dst.y, std::round(c.pixel.y - h / 2), 1);
  EXPECT_NEAR(items[0].dst.w, w, 1);
  EXPECT_NEAR(items[0].dst.h, h, 1);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, CoordinatesTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

class RootTest : public UITest {};

TEST_F(RootTest, TallScreenShowsTheWholeReferenceWidth) {
  backend.Resize({1080, 2340});
  Frame();
  // This comes to 1.21875, which stretches the 1280 units of height to 1560. At 1080:2340 that
  // leaves exactly 720 units of width.
  camera->SetOrthographicSize(0.5625f / (1080.f / 2340.f));
  Rect seen = root->visibleRect();
  EXPECT_NEAR(seen.w, 720, 1e-2);
  EXPECT_NEAR(seen.h, 1560, 1e-2);
  EXPECT_NEAR(seen.x, -360, 1e-2);
}

TEST_F(RootTest, ResizeLaysOutAgainForTheNewShape) {
  root->SetReferenceSize(1280, 720, true, false);
  // Fitting 1280 units across 720 pixels makes the 1280-pixel height 2275.6 units, and the scale
  // is 2 over that. No frame runs in between, so the new reference size must count at once.
  EXPECT_FLOAT_EQ(root->scale(), 2.f / (1280.f * 1280 / 720));  // still a portrait screen
  backend.Resize({1280, 720});
  Frame();
  EXPECT_FLOAT_EQ(root->scale(), 2.f / 720);
  EXPECT_FLOAT_EQ(root->activeHeight(), 720);
  Rect seen = root->visibleRect();
  EXPECT_NEAR(seen.w, 1280, 1e-2);
}

TEST_F(RootTest, AScreenFillingWidgetCoversEveryShape) {
  auto* picture = Make("Backdrop")->AddComponent<Widget>();
  picture->object().AddComponent<FillScreen>();
  const struct {
    Size screen;
    bool landscape;
    float camera;
    Vec2 shown;
  } cases[] = {
      {{720, 1280}, false, 1, {720, 1280}},
      {{1280, 720}, true, 1, {1280, 720}},
      {{1080, 2340}, false, 1.21875f, {720, 1560}},
  };
  for (const auto& c : cases) {
    backend.Resize(c.screen);
    root->SetReferenceSize(c.landscape ? 1280 : 720, c.landscape ? 720 : 1280, c.landscape, !c.landscape);
    camera->SetOrthographicSize(c.camera);
    Frame(2);
    // Falling short would leave a gap at the screen's edge, so the lower bound is strict, while up
    // to 4 units of overlap are accepted.
    EXPECT_GE(picture->width(), c.shown.x) << c.screen.w << "x" << c.screen.h;
    EXPECT_LE(picture->width(), c.shown.x + 4);
    EXPECT_GE(picture->height(), c.shown.y);
    EXPECT_LE(picture->height(), c.shown.y + 4);
    EXPECT_NEAR(picture->object().localPosition.x, 0, 1e-3);
    EXPECT_NEAR(picture->object().localPosition.y, 0, 1e-3);
  }
}

TEST_F(RootTest, ATallBoxShrinksToFitAFlatScreenAndNeverGrows) {
  Object* box = Make("Dialog");
  auto* fit = box->AddComponent<FitInScreen>();
  fit->size = {500, 640};
  fit->margin = 20;
  const struct {
    Size screen;
    bool landscape;
    float scale;
  } cases[] = {
      {{720, 1280}, false, 1},                          // room to spare: its own size
      {{844, 390}, true, (1280.f * 390 / 844 - 40) / 640},  // 591 units high
      {{720, 1280}, false, 1},                          // back to portrait: full size again
  };
  for (const auto& c : cases) {
    backend.Resize(c.screen);
    root->SetReferenceSize(c.landscape ? 1280 : 720, c.landscape ? 720 : 1280, c.landscape, !c.landscape);
    Frame(2);
    EXPECT_NEAR(box->localScale.x, c.scale, 1e-3) << c.screen.w << "x" << c.screen.h;
    EXPECT_NEAR(box->localScale.y, c.scale, 1e-3) << c.screen.w << "x" << c.screen.h;
  }
}

TEST_F(RootTest, FindGivesTheSceneRoot) {
  EXPECT_EQ(UIRoot::Find(), root);
  rootObject->SetActive(false);
  EXPECT_EQ(UIRoot::Find(), nullptr);
}

}  // namespace
}  // namespace engine::test
