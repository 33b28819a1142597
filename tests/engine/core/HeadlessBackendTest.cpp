/*
 * Runs the headless backend against small files in a temporary directory and against scripted
 * input, checking what can be read back from it. The files hold just a few bytes, and font.ttf is
 * named without being written. Time moves when a test advances the clock, and input arrives when a
 * test polls. An id of 0 or a channel of -1 stands for failure.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/headless/HeadlessBackend.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class HeadlessBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("headless-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const auto path = (dir / name).string();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned. Binary mode keeps newline bytes unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Builds the first 29 bytes of a PNG: 16 up to the header chunk's name, 8 for the size, high
  // byte first (300 becomes 00 00 01 2c), and 5 for the format fields. No checksum or pixels
  // follow, so a load has to take the size from the header alone.
  static std::string PngHeader(uint32_t w, uint32_t h) {
    // The explicit length is needed because the literal holds zero bytes, where a plain C string
    // would end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    return bytes + std::string("\x08\x06\0\0\0", 5);
  }

  std::filesystem::path dir;
  HeadlessBackend backend;
};

TEST_F(HeadlessBackendTest, ImagesKnowTheirSize) {
  const auto png = Write("shadow.png", PngHeader(300, 140));
  const auto svg = Write("card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="92" height="128"></svg>)");
  const auto junk = Write("junk.png", "not a png at all, not at all");

  // Passing 0, 0 asks for the image's own size; a non-zero pair replaces it, for the PNG as well
  // as the SVG.
  EXPECT_EQ(backend.TextureSize(backend.LoadImage(png, 0, 0)), (Size{300, 140}));
  EXPECT_EQ(backend.TextureSize(backend.LoadImage(png, 150, 70)), (Size{150, 70}));
  EXPECT_EQ(backend.TextureSize(backend.LoadImage(svg, 184, 256)), (Size{184, 256}));
  EXPECT_EQ(backend.TextureSize(backend.LoadImage(svg, 0, 0)), (Size{92, 128}));
  EXPECT_EQ(backend.LoadImage(junk, 0, 0), 0u);
  EXPECT_EQ(backend.LoadImage((dir / "missing.svg").string(), 10, 10), 0u);

  const TextureId id = backend.LoadImage(png, 0, 0);
  EXPECT_EQ(backend.texture(id)->path, png);
  const int live = backend.liveTextures();
  backend.FreeTexture(id);
  EXPECT_EQ(backend.liveTextures(), live - 1);
  EXPECT_EQ(backend.TextureSize(id), (Size{}));
}

struct TextCase {
  const char* text;
  int wrapWidth;
  Size size;  // at 20 px: 11 px a code point, lines of 24 px
};

TEST_F(HeadlessBackendTest, TextIsMeasuredPerCodePointAndWraps) {
  // At 70 px a line holds six code points, since 6 × 11 = 66 fits and 77 doesn't; the width
  // reported is that of the widest line, 44 for "game". Empty text still has one line's height,
  // and a newline alone makes two lines.
  const TextCase cases[] = {
      {"Score", 0, {55, 24}},
      {"Défi", 0, {44, 24}},  // four code points, five bytes
      {"ab\ncdef", 0, {44, 48}},
      {"New game now", 70, {44, 72}},      // six code points a line: "New" / "game" / "now"
      {"New game now", 0, {132, 24}},
      {"Extraordinary x", 70, {143, 48}},  // a long word keeps its line
      {"", 70, {0, 24}},
      {" ", 70, {11, 24}},
      {"  a   b  ", 33, {33, 72}},
      {"\n", 0, {0, 48}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(backend.MeasureText({"font.ttf", 20, c.wrapWidth}, c.text), c.size);
  }
}

TEST_F(HeadlessBackendTest, RenderedTextIsATextureOfItsMeasuredSize) {
  const TextStyle style{"font.ttf", 20, 0};
  const TextureId text = backend.RenderText(style, "Score");
  EXPECT_EQ(backend.texture(text)->path, "text:Score");
  EXPECT_EQ(backend.TextureSize(text), (Size{55, 24}));
  EXPECT_EQ(backend.RenderText(style, ""), 0u);
}

TEST_F(HeadlessBackendTest, ChannelsPlayForTheSetDurationOnTheManualClock) {
  const auto wav = Write("flip.wav", "RIFF");
  backend.SetSoundDuration(0.3);
  backend.SetChannelLimit(2);
  const SoundId flip = backend.LoadSound(wav);
  ASSERT_NE(flip, 0u);
  EXPECT_EQ(backend.LoadSound((dir / "none.wav").string()), 0u);
  EXPECT_EQ(backend.OpenChannel(), 0);
  EXPECT_EQ(backend.OpenChannel(), 1);
  EXPECT_EQ(backend.OpenChannel(), -1);
  // The sound lasts 0.3 s, so 0.29 s after this call falls inside it and 0.31 s past its end.
  backend.Play(1, flip, 1.0f);
  EXPECT_TRUE(backend.IsPlaying(1));
  EXPECT_FALSE(backend.IsPlaying(0));
  backend.Advance(0.29);
  EXPECT_TRUE(backend.IsPlaying(1));
  backend.SleepUntil(0.31);
  EXPECT_FALSE(backend.IsPlaying(1));
  ASSERT_EQ(backend.played().size(), 1u);
  EXPECT_EQ(backend.played()[0].path, wav);
  EXPECT_EQ(backend.played()[0].channel, 1);
}

TEST_F(HeadlessBackendTest, ScriptedInputComesOneBatchPerPoll) {
  // Three points give three batches: the press, the middle move, and the last move together with
  // the release.
  backend.Drag({{0, 0}, {5, 0}, {9, 2}});
  backend.SetWindowShape(false);  // 720 × 1280 turns
  std::vector<std::vector<InputEvent::Kind>> polls;
  while (backend.pendingBatches()) {
    std::vector<InputEvent> events;
    backend.PollEvents(events);
    std::vector<InputEvent::Kind> kinds;
    for (auto& e : events) kinds.push_back(e.kind);
    polls.push_back(kinds);
  }
  using K = InputEvent::Kind;
  EXPECT_THAT(polls, ElementsAre(ElementsAre(K::PointerDown), ElementsAre(K::PointerMove),
                                 ElementsAre(K::PointerMove, K::PointerUp), ElementsAre(K::Resized)));
  EXPECT_EQ(backend.screenSize(), (Size{1280, 720}));
  // The window is already wider than high, so asking again queues no resize.
  backend.SetWindowShape(false);
  EXPECT_EQ(backend.pendingBatches(), 0u) << "already landscape";

  backend.SetScreenSize({1080, 2400});
  InputEvent resized;
  resized.kind = InputEvent::Kind::Resized;
  backend.Queue({resized});
  std::vector<InputEvent> events;
  backend.PollEvents(events);
  EXPECT_EQ(backend.screenSize(), (Size{1080, 2400})) << "a resize without a size keeps the set one";
}

}  // namespace
}  // namespace engine
