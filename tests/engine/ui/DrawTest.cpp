/*
 * Runs the UI on the headless backend and reads back what reached the screen: how often a picture
 * was presented, which items it held, and which textures were made or freed. A typical test builds
 * its widgets, runs a frame to settle them, changes something and counts what the next frames do.
 * Two rules run through the tests: a frame that looks the same presents nothing, and a picture is
 * rasterised again just when it is needed at another pixel size.
 */
#include "UIFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Texture.h"

namespace engine::test {
namespace {

class DrawTest : public UITest {
 protected:
  // The art is written before a test body runs, because a fresh sprite takes its size from it. In
  // data-slice the 12 is the height of the top strip and the 8 that of the bottom one.
  DrawTest() {
    WriteSvg("atlas/test/Card-Back.svg", 92, 128);
    WriteSvg("atlas/test/Card-Front.svg", 92, 128);
    WriteSvg("atlas/test/Panel.svg", 100, 60, "data-slice=\"10 12 10 8\"");
  }
  // Frames until the picture settles; how many presents that took.
  int PresentsOver(int frames) {
    // The backend's counter also holds the presents of the setup, so the difference is what
    // belongs to these frames.
    int before = backend.presentCount();
    Frame(frames);
    return backend.presentCount() - before;
  }
};

TEST_F(DrawTest, IdleTableAndRepeatedValuesPresentNothing) {
  Sprite* card = MakeSprite("card", "Card-Back", nullptr, {10, 20, 0});
  auto* score = Make("score")->AddComponent<Label>();
  score->SetSize(200, 40);
  score->SetText("120");
  Frame();
  // Without this first present, the zeros below would also pass on a loop that never draws at all.
  ASSERT_GE(backend.presentCount(), 1);
  EXPECT_EQ(PresentsOver(10), 0) << "an idle table presented";

  // What the top bar and the piles do every step: write what is already shown.
  card->SetSpriteName("Card-Back");
  card->SetColor(card->color());
  card->SetDepth(card->depth());
  card->object().localPosition = {10, 20, 0};
  card->object().SetActive(true);
  score->SetText("120");
  EXPECT_EQ(PresentsOver(3), 0);
}

TEST_F(DrawTest, EveryVisibleChangePresentsOnce) {
  Sprite* card = MakeSprite("card", "Card-Back");
  auto* panel = card->object().AddComponent<Panel>();
  auto* label = Make("label")->AddComponent<Label>();
  label->SetSize(200, 40);
  label->SetText("a");
  Object* holder = Make("holder", nullptr, {50, 0, 0});
  Frame();
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The changes pile up on the same objects, so their order matters: "activate" needs the card
  // switched off just before, and "destroy" comes last because "text" still uses the label.
  const Change changes[] = {
      {"position", [&] { card->object().localPosition.x += 5; }},
      {"scale", [&] { card->object().localScale.x = 2; }},
      {"rotation", [&] { card->object().localRotation = 15; }},
      {"sprite", [&] { card->SetSpriteName("Card-Front"); }},
      {"colour", [&] { card->SetColor({1, 0, 0, 1}); }},
      {"alpha", [&] { card->SetAlpha(0.5f); }},
      {"widget depth", [&] { card->SetDepth(3); }},
      {"panel depth", [&] { panel->SetDepth(101); }},
      {"size", [&] { card->SetSize(100, 140); }},
      {"text", [&] { label->SetText("b"); }},
      {"deactivate", [&] { card->object().SetActive(false); }},
      {"activate", [&] { card->object().SetActive(true); }},
      {"resize", [&] { backend.Resize({1080, 1920}); }},
      {"camera", [&] { camera->SetOrthographicSize(1.25f); }},
      {"move under another object", [&] { card->object().SetParent(holder); }},
      {"a new widget", [&] { MakeSprite("new", "Card-Front", nullptr, {-200, 0, 0}); }},
      {"destroy", [&] { Object::Destroy(&label->object()); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply();
    // Three frames with one present check two things: the change is drawn, and the frames after it
    // fall quiet again.
    EXPECT_EQ(PresentsOver(3), 1);
  }
}

// An unchanged frame compares the transforms the last walk saw and stops: no walk, no present.
// A change anywhere, down to a grandchild's position, walks once and presents once.
TEST_F(DrawTest, AnUnchangedFrameDoesNotWalkTheTree) {
  Object* pile = Make("pile", nullptr, {0, 100, 0});
  Object* card = Make("card", pile);
  Sprite* face = MakeSprite("face", "Card-Front", card);
  Frame();
  // The first frame has to walk the tree, so the count is taken after it.
  const int walks = ui->walkCount();
  EXPECT_EQ(PresentsOver(10), 0);
  EXPECT_EQ(ui->walkCount(), walks) << "an idle frame walked the tree";

  face->object().localPosition = {0, 3, 0};
  EXPECT_EQ(PresentsOver(3), 1);
  EXPECT_EQ(ui->walkCount(), walks + 1);
  ASSERT_EQ(ItemsOf("Card-Front.svg").size(), 1u);
  // Local positions add up through the parents: 100 for the pile and 3 for the face make 103 units
  // above the centre at pixel 640. The top edge lies another 64 higher, half of the art's 128,
  // which gives 473.
  EXPECT_FLOAT_EQ(ItemsOf("Card-Front.svg")[0].dst.y, 640 - 103 - 64) << "the picture shows the new place";
}

// A tween draws every frame it moves, heading for its end, and nothing once it has arrived.
TEST_F(DrawTest, APlayingTweenDrawsEachFrameOnItsWay) {
  Sprite* card = MakeSprite("card", "Card-Back");
  auto* tween = card->object().AddComponent<TweenPosition>();
  tween->from = {0, 0, 0};
  tween->to = {120, 0, 0};
  tween->duration = 0.1f;
  // Switched off, the tween can't use up part of its 0.1 s in the settling frame.
  tween->SetEnabled(false);
  Frame();
  tween->ResetToBeginning();
  tween->PlayForward();
  std::vector<float> lefts;
  for (int i = 0; i < 10; ++i) {
    const int before = backend.presentCount();
    Frame();
    // Frames without a present are left out, so the length of lefts is the number of frames drawn.
    if (backend.presentCount() > before) lefts.push_back(ItemsOf("Card-Back.svg").at(0).dst.x);
  }
  ASSERT_EQ(lefts.size(), 6u) << "0.1 s at 60 frames a second, then nothing";
  for (size_t i = 1; i < lefts.size(); ++i) EXPECT_GT(lefts[i], lefts[i - 1]) << "frame " << i;
  // The centre at 360, plus the 120 travelled, less half the card's width of 92: the tween ends
  // exactly on its target.
  EXPECT_FLOAT_EQ(lefts.back(), 360 + 120 - 46);
}

// Each new picture keeps the loop at the full rate: a card dragged or gliding never waits for
// an idle wake-up between its frames.
TEST_F(DrawTest, DrawingKeepsTheLoopAwake) {
  // Moves its object by one unit a frame, so each frame has something new to draw, and notes the
  // time. On the 40th frame it quits, which is what lets Run return. Both pointers refer to
  // objects of the test and must be set before Run, as OnFrame uses them unchecked.
  struct Slide : Component {
    HeadlessBackend* backend = nullptr;
    std::vector<double>* starts = nullptr;
    void OnFrame() override {
      object().localPosition.x += 1;
      starts->push_back(backend->Now());
      if (starts->size() == 40) Application::Quit();
    }
  };
  FixedClock clock(1'700'000'000);
  std::vector<double> starts;
  Sprite* card = MakeSprite("card", "Card-Back");
  auto* slide = card->object().AddComponent<Slide>();
  slide->backend = &backend;
  slide->starts = &starts;
  engine.Run();
  ASSERT_EQ(starts.size(), 40u);
  // All 39 gaps are compared, since a single longer wait between two frames would break the full
  // rate.
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 1.0 / 60, 1e-9) << "frame " << i;
}

// A scroll view's box clips what it shows, so changing the box draws again.
TEST_F(DrawTest, ChangingAScrollViewsBoxDrawsAgain) {
  auto* view = Make("view")->AddComponent<ScrollView>();
  MakeSprite("item", "Card-Back", Make("content", &view->object()));
  Frame();
  ASSERT_EQ(PresentsOver(3), 0);
  view->size = {40, 40};
  EXPECT_EQ(PresentsOver(3), 1);
  // On the 720 × 1280 screen one unit is one pixel, so a box 40 units wide clips to 40 pixels. The
  // at(0) also fails the test if nothing was drawn.
  EXPECT_FLOAT_EQ(backend.lastDrawList().items.at(0).clip.w, 40);
}

// Loading another scene replaces its roots: the next frame shows the new scene's picture.
TEST_F(DrawTest, ASceneSwitchDrawsTheNewScene) {
  // The scene builds its own root and camera, because loading it replaces those the fixture made.
  SceneManager::Register(7, [this] {
    Object* root = Object::Create("Other Root");
    root->AddComponent<UIRoot>();
    Object::Create("Camera", root)->AddComponent<Camera>();
    Object* card = Object::Create("other card", root);
    auto* sprite = card->AddComponent<Sprite>();
    sprite->SetAtlas("test");
    sprite->SetSpriteName("Card-Front");
  });
  MakeSprite("card", "Card-Back");
  Frame();
  ASSERT_EQ(ItemsOf("Card-Back.svg").size(), 1u);
  SceneManager::Load(7);
  // The fixture's root went with the old scene, so its pointer is cleared before anything can use
  // it again.
  rootObject = nullptr;
  EXPECT_EQ(PresentsOver(2), 1);
  EXPECT_TRUE(ItemsOf("Card-Back.svg").empty());
  EXPECT_EQ(ItemsOf("Card-Front.svg").size(), 1u);
}

TEST_F(DrawTest, HigherPanelDrawsOnTop) {
  Sprite* low = MakeSprite("low", "Card-Back");
  Sprite* high = MakeSprite("high", "Card-Front");
  high->object().AddComponent<Panel>()->SetDepth(101);
  low->object().AddComponent<Panel>()->SetDepth(100);
  Frame();
  const auto& items = backend.lastDrawList().items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(ItemsOf("Card-Front.svg")[0].texture, items.back().texture);
  // This second half is the telling one: low was made first, so it can come out on top through its
  // panel's depth but not through the order of creation.
  low->object().GetComponent<Panel>()->SetDepth(102);
  Frame();
  // The list is fetched anew, since items was taken before the second frame.
  EXPECT_EQ(ItemsOf("Card-Back.svg")[0].texture, backend.lastDrawList().items.back().texture);
}

TEST_F(DrawTest, AlphaOfPanelsAndWidgetsFadesEverythingBelow) {
  Object* dialog = Make("dialog");
  auto* panel = dialog->AddComponent<Panel>();
  auto* box = dialog->AddComponent<Widget>();
  Sprite* button = MakeSprite("button", "Card-Front", dialog);
  panel->SetAlpha(0.5f);
  box->SetAlpha(0.5f);
  button->SetAlpha(0.8f);
  Frame();
  auto items = ItemsOf("Card-Front.svg");
  ASSERT_EQ(items.size(), 1u);
  // The panel and the widget on the dialog both count, and the sprite's own alpha comes on top:
  // 0.5 × 0.5 × 0.8 = 0.2.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f * 0.5f * 0.8f);

  // A tween drives a sprite's alpha through its AlphaTarget, and a faded-out sprite draws nothing.
  auto* fade = button->object().AddComponent<TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 0.1f;
  fade->PlayForward();
  // The fade takes 6 frames at 60 a second, so 10 see it finished.
  Frame(10);
  EXPECT_EQ(button->alpha(), 0);
  EXPECT_TRUE(ItemsOf("Card-Front.svg").empty());
}

TEST_F(DrawTest, AtlasRasterisesOnFirstDrawAndOnPixelScaleChange) {
  ASSERT_NE(Atlas::Get("test"), nullptr);
  Atlas& atlas = *Atlas::Get("test");
  EXPECT_TRUE(atlas.Has("Card-Front"));
  EXPECT_FALSE(atlas.Has("Card-Joker"));
  EXPECT_EQ(atlas.rasterisations(), 0) << "answering Has rasterised";

  Sprite* card = MakeSprite("card", "Card-Back");
  EXPECT_EQ(card->width(), 92) << "a fresh sprite takes the art's size";
  EXPECT_EQ(card->height(), 128);
  Frame(3);
  EXPECT_EQ(atlas.rasterisations(), 1) << "only the sprite on screen is made, once";
  ASSERT_EQ(ItemsOf("Card-Back.svg").size(), 1u);
  EXPECT_EQ(backend.texture(ItemsOf("Card-Back.svg")[0].texture)->size, (Size{92, 128}));

  // Going from 720 to 1080 pixels across makes 1.5 pixels per unit, so the 92 × 128 card is needed
  // at 138 × 192.
  backend.Resize({1080, 1920});
  Frame(2);
  EXPECT_EQ(atlas.rasterisations(), 2);
  auto items = ItemsOf("Card-Back.svg");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(backend.texture(items[0].texture)->size, (Size{138, 192})) << "sharp at 1.5 pixels per unit";
  EXPECT_EQ(backend.liveTextures(), 1) << "the old raster was not freed";
}

TEST_F(DrawTest, UnknownSpriteDrawsNothingAndLogsNothing) {
  // The capture has to exist before the sprite, or a message logged while making it would be
  // missed.
  LogCapture log;
  Sprite* card = MakeSprite("card", "Card-Back-BG-12");
  // There is no art to take a size from. With one set by hand, the empty draw list is due to the
  // unknown name and not to an empty box.
  card->SetSize(92, 128);
  Frame();
  EXPECT_TRUE(backend.lastDrawList().items.empty());
  EXPECT_TRUE(log.entries().empty());
  EXPECT_FALSE(card->exists());
}

TEST_F(DrawTest, SlicedSpriteKeepsItsCornersAndStretchesTheMiddle) {
  Sprite* bar = MakeSprite("bar", "Panel");
  bar->SetType(Sprite::Type::Sliced);
  bar->SetSize(400, 100);
  Frame();
  auto items = ItemsOf("Panel.svg");
  ASSERT_EQ(items.size(), 9u);
  // Box from x 160 to 560 and y 590 to 690 on the 720 × 1280 screen, slices 10 12 10 8.
  const DrawItem& topLeft = items[6];
  EXPECT_EQ(topLeft.dst, (Rect{160, 590, 10, 12}));
  EXPECT_EQ(topLeft.src, (Rect{0, 0, 10, 12}));
  // The corners keep their size and the middle takes the rest: 400 - 10 - 10 = 380 by 100 - 12 - 8
  // = 80 on screen, cut from 80 × 40 of the 100 × 60 art.
  const DrawItem& middle = items[4];
  EXPECT_EQ(middle.dst, (Rect{170, 602, 380, 80}));
  EXPECT_EQ(middle.src, (Rect{10, 12, 80, 40}));
  const DrawItem& bottomRight = items[2];
  EXPECT_EQ(bottomRight.dst, (Rect{550, 682, 10, 8}));
  EXPECT_EQ(bottomRight.src, (Rect{90, 52, 10, 8}));
}

// Cover scales by the larger of the two ratios, here 1280 / 900 rather than 720 / 1600, so no part
// of the box stays bare. The surplus width is split evenly: (2276 - 720) / 2 = 778 pixels are
// cropped on the left.
TEST_F(DrawTest, CoverTextureFillsTheBoxAndCropsEvenly) {
  WriteSvg("Textures/UI/BG/BG02.svg", 1600, 900);
  WriteSvg("Textures/UI/BG/BG01.svg", 1600, 900);
  auto* backdrop = Make("backdrop")->AddComponent<Texture>();
  backdrop->SetSize(720, 1280);
  backdrop->SetFill(Texture::Fill::Cover);
  ASSERT_TRUE(backdrop->SetTexture("Textures/UI/BG/BG01"));
  Frame();
  auto items = ItemsOf("BG01.svg");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].dst, (Rect{0, 0, 720, 1280}));
  // Scaled by 1280 / 900 to 2276 × 1280, then its middle 720 pixels shown.
  EXPECT_EQ(backend.texture(items[0].texture)->size, (Size{2276, 1280}));
  EXPECT_NEAR(items[0].src.x, (2276 - 720) / 2.f, 1);
  EXPECT_NEAR(items[0].src.w, 720, 1);
  EXPECT_NEAR(items[0].src.h, 1280, 1);

  EXPECT_FALSE(backdrop->SetTexture("Textures/UI/BG/BG99"));
  // A name that can't be found clears the texture instead of leaving the previous picture in
  // place.
  EXPECT_EQ(backdrop->texture(), nullptr);
  auto all = TextureResource::LoadAll("Textures/UI/BG");
  ASSERT_EQ(all.size(), 2u);
  // BG02 was written first, yet BG01 is expected in front: the result goes by name, not by the
  // order of writing.
  EXPECT_EQ(all[0]->name(), "BG01");
  EXPECT_EQ(all[1]->name(), "BG02");
  EXPECT_TRUE(TextureResource::LoadAll("Textures/None").empty());
}

TEST_F(DrawTest, OnePictureAtTwoSizesDrawsBothAndRasterisesEachOnce) {
  // A backdrop full screen with its own thumbnail above it, as a chooser shows them.
  WriteSvg("Textures/UI/BG/BG01.svg", 1600, 900);
  auto* backdrop = Make("backdrop")->AddComponent<Texture>();
  backdrop->SetSize(720, 1280);
  backdrop->SetFill(Texture::Fill::Cover);
  ASSERT_TRUE(backdrop->SetTexture("Textures/UI/BG/BG01"));
  auto* thumbnail = Make("thumbnail")->AddComponent<Texture>();
  thumbnail->SetSize(160, 90);
  // Both widgets now hold the same resource, which must keep one raster for each size in use
  // rather than a single one that they take turns replacing.
  thumbnail->SetTexture(backdrop->texture());
  Frame();
  auto sizesDrawn = [&] {
    std::vector<Size> sizes;
    for (const auto& item : ItemsOf("BG01.svg")) sizes.push_back(backend.texture(item.texture)->size);
    return sizes;
  };
  EXPECT_EQ(sizesDrawn(), (std::vector<Size>{{2276, 1280}, {160, 90}}));
  const int loads = backend.imageLoads();

  // A new colour changes the picture but not its pixel size, so both widgets are drawn again
  // without another image load.
  thumbnail->SetColor({1, 1, 1, 0.5f});
  backdrop->SetColor({1, 1, 1, 0.5f});
  Frame();
  EXPECT_EQ(sizesDrawn(), (std::vector<Size>{{2276, 1280}, {160, 90}}));
  EXPECT_EQ(backend.imageLoads(), loads);

  // A second widget of a size already drawn shares its copy.
  auto* twin = Make("twin")->AddComponent<Texture>();
  twin->SetSize(160, 90);
  twin->SetTexture(backdrop->texture());
  Frame();
  EXPECT_EQ(ItemsOf("BG01.svg").size(), 3u);
  EXPECT_EQ(backend.imageLoads(), loads);

  // A size no widget draws any more is freed; one still drawn stays.
  const int live = backend.liveTextures();
  Object::Destroy(&twin->object());
  // With the twin gone, nothing draws 160 × 90 any more. That copy is freed and one of 320 × 180
  // is loaded, so loads rise by one while the number of live textures stays the same.
  thumbnail->SetSize(320, 180);
  Frame();
  EXPECT_EQ(sizesDrawn(), (std::vector<Size>{{2276, 1280}, {320, 180}}));
  EXPECT_EQ(backend.imageLoads(), loads + 1);
  EXPECT_EQ(backend.liveTextures(), live);
  // An empty pointer takes the picture off the widget. Its raster goes too, while the backdrop
  // keeps its own.
  thumbnail->SetTexture(std::shared_ptr<TextureResource>{});
  Frame();
  EXPECT_EQ(sizesDrawn(), (std::vector<Size>{{2276, 1280}}));
  EXPECT_EQ(backend.liveTextures(), live - 1);
}

TEST_F(DrawTest, ScrollViewClipsItsContent) {
  // A view 200 × 100 units at the centre; rows of 60 units going down from its top.
  Object* view = Make("view");
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->size = {200, 100};
  Object* content = Make("content", view);
  WriteSvg("atlas/test/Row.svg", 200, 60);
  // The view spans y 50 to -50. Row 0 covers 50 to -10 and row 1 covers -10 to -70, so both show
  // at least in part. Row 2 starts at -70, below the view, and row 3 lower still.
  for (int i = 0; i < 4; ++i) MakeSprite("0" + std::to_string(i), "Row", content, {0, 20.f - 60 * i, 0});
  scroll->ResetPosition();
  Frame();
  auto items = ItemsOf("Row.svg");
  ASSERT_EQ(items.size(), 2u) << "rows entirely outside the view were drawn";
  // Row 1 sticks out at the bottom, so it is drawn with the view's box as its clip: 360 - 100 =
  // 260 and 640 - 50 = 590 for the corner.
  for (const auto& item : items) EXPECT_EQ(item.clip, (Rect{260, 590, 200, 100}));
}

}  // namespace
}  // namespace engine::test
