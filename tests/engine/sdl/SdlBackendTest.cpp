/*
 * Runs the real backend on an offscreen video driver, the software renderer and a silent audio
 * driver, and judges drawing by reading pixels back. The main suite opens one backend and shares
 * it through static members, so textures and channels opened by one test outlive it, while the
 * folder for its files is made and removed around each test. The usual path is to make textures,
 * fill a draw list, present it and compare pixels with a small tolerance. The last tests start
 * backends of their own under other environment variables, which needs the shared one closed
 * first.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// The text tests need this font installed at exactly this path.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  // The name is kept as a pointer and must outlive the object, as a literal does. The old value is
  // copied because setenv may invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // A variable that was unset before is unset again, not left empty, because programs may treat
  // the two differently.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A mono 16-bit WAV of `samples` samples of a square wave at 44100 Hz.
std::string Wav(int samples) {
  // WAV numbers are little-endian, so the low byte goes first: u32(36) gives the bytes 24 00 00 00
  // in hexadecimal.
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data;
  // The level flips every 50 samples, so a period is 100 samples, or 441 Hz at this rate. The cast
  // keeps the two's complement bits of the negative level.
  for (int i = 0; i < samples; ++i) data += u16(i / 50 % 2 ? 8000 : uint16_t(-8000));
  // The RIFF size leaves out its own eight-byte start, so it is the 36 header bytes that follow
  // plus the data. 88200 is the bytes per second: 44100 samples of two bytes on one channel.
  return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
         u32(44100) + u32(88200) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

// SDL's offscreen video driver with the software renderer (GL, and its leaks, kept out) and
// the given audio driver; the user data folder SDL creates goes to a temporary folder, not
// into the home folder.
struct Drivers {
  explicit Drivers(const char* audioDriver)
      : audio("SDL_AUDIODRIVER", audioDriver),
        dataHome(fs::temp_directory_path() / ("tolvaren-sdl-home-" + std::to_string(getpid()))),
        xdgDataHome("XDG_DATA_HOME", dataHome.c_str()) {}
  // This body runs before the members are destroyed, so the folder goes while the variables are
  // still set; they get their old values back afterwards.
  ~Drivers() { fs::remove_all(dataHome); }

  ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
  ScopedEnv renderer{"SDL_RENDER_DRIVER", "software"};
  ScopedEnv noGl{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
  ScopedEnv audio;
  // Must stay declared before `xdgDataHome`, which reads this path while it is being initialised.
  fs::path dataHome;
  ScopedEnv xdgDataHome;
};

// Each channel within 2 of the expected one (blending rounds).
::testing::AssertionResult Near(uint32_t actual, uint32_t expected) {
  // Starting at 8 leaves out the lowest byte, alpha; 8, 16 and 24 are blue, green and red. Against
  // an expected 0x80, a channel of 0x7e passes and 0x7c fails.
  for (int shift = 8; shift < 32; shift += 8) {
    int a = (actual >> shift) & 0xff, e = (expected >> shift) & 0xff;
    if (std::abs(a - e) > 2)
      return ::testing::AssertionFailure()
             << std::hex << "0x" << actual << " is not 0x" << expected;
  }
  return ::testing::AssertionSuccess();
}

// A pixel the last present should have left, and what it shows.
struct PixelCase {
  const char* what;
  int x, y;
  uint32_t rgba;
};

// A real backend on those drivers, with SDL's silent audio driver: no display, the same pixels
// on every machine. One for the whole suite, because opening SDL is the slow part.
class SdlBackendTest : public ::testing::Test {
 protected:
  // The variables must be in place before the backend is created, because SDL reads them as it
  // starts. A failure is kept as text so that each test can skip with its cause.
  static void SetUpTestSuite() {
    drivers_ = std::make_unique<Drivers>("dummy");
    auto created = CreateBackend();
    shared_ = std::move(created.backend);
    error_ = created.error;
  }
  // The backend goes first, so SDL shuts down before its variables are restored and its data
  // folder is deleted.
  static void TearDownTestSuite() {
    shared_.reset();
    drivers_.reset();
  }

  void SetUp() override {
    // The skip returns from SetUp, and gtest then leaves out the test body, so no test runs with a
    // null `backend`.
    if (!shared_) GTEST_SKIP() << "no offscreen SDL: " << error_;
    backend = shared_.get();
    dir_ = fs::temp_directory_path() / ("tolvaren-sdl-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The pixel last presented at (x, y), as 0xRRGGBBAA.
  uint32_t Pixel(int x, int y) const {
    SDL_Rect at{x, y, 1, 1};
    uint32_t pixel = 0;
    // The packed format makes the value read 0xRRGGBBAA whatever the machine's byte order. The
    // last argument is the length of a row in bytes, here one pixel.
    SDL_RenderReadPixels(backend->renderer(), &at, SDL_PIXELFORMAT_RGBA8888, &pixel, 4);
    return pixel;
  }

  // `suffix` ends each case's message.
  void ExpectPixels(const std::vector<PixelCase>& cases, const char* suffix = "") const {
    for (const PixelCase& c : cases) EXPECT_TRUE(Near(Pixel(c.x, c.y), c.rgba)) << c.what << suffix;
  }

  TextureId Solid(int w, int h, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(w) * h, rgba);
    return backend->CreateTexture(w, h, pixels.data());
  }

  static inline std::unique_ptr<Drivers> drivers_;
  static inline std::unique_ptr<SdlBackend> shared_;
  static inline std::string error_;
  fs::path dir_;
  SdlBackend* backend = nullptr;
};

// A present after a change redraws only the area the change touched, where it was and where it
// is, with everything that lies under or over it there, each blended once.
TEST_F(SdlBackendTest, AChangeRedrawsWhereItWasAndWhereItIsAndKeepsTheRest) {
  // White multiplied by an item's colour gives that colour, so one texture serves for all the
  // items.
  TextureId white = Solid(4, 4, 0xffffffff);
  DrawList list;
  list.clear = {0, 0, 1, 1};
  // The fields are the texture, source rectangle, destination, colour, angle in degrees and clip.
  // An empty source takes the whole texture and an empty clip cuts nothing.
  const DrawItem ground{white, {}, {0, 0, 120, 60}, {0, 1, 0, 1}, 0, {}};
  const DrawItem card{white, {}, {10, 10, 20, 20}, {1, 0, 0, 1}, 0, {}};
  const DrawItem mark{white, {}, {48, 38, 6, 6}, {1, 1, 1, 1}, 0, {}};
  const DrawItem veil{white, {}, {0, 0, 120, 60}, {0, 0, 0, 0.5f}, 0, {}};
  const DrawItem beyond{white, {}, {200, 10, 20, 20}, {1, 1, 0, 1}, 0, {}};
  list.items = {ground, card, mark, veil, beyond};
  // The first present puts the whole picture in place; the second one has the card's move as its
  // only difference.
  backend->Present(list);
  list.items[1].dst = {40, 30, 20, 20};  // the card moves under the mark
  list.items[4].color = {1, 1, 0, 1};    // unchanged
  backend->Present(list);

  // The half-transparent black veil halves what lies below, so full green becomes 0x80. Blending
  // it a second time over old pixels would give 0x40, which is how a redraw without clearing the
  // area first would show. (42, 32) lies in the card's new place but outside the mark, and (50,
  // 40) lies in both.
  ExpectPixels({
      {"where the card was: the ground again, veiled once", 20, 20, 0x008000ff},
      {"where the card is, veiled once", 42, 32, 0x800000ff},
      {"the mark still lies over the card", 50, 40, 0x808080ff},
      {"the ground away from the change", 100, 50, 0x008000ff},
      {"an item apart from the change", 210, 20, 0xffff00ff},
      {"the clear colour", 300, 100, 0x0000ffff},
  });
}

TEST_F(SdlBackendTest, PresentDrawsEveryItemTintedClippedAndTurned) {
  TextureId white = Solid(4, 4, 0xffffffff);
  TextureId bar = Solid(40, 4, 0xffffffff);
  std::vector<uint32_t> redGreen{0xff0000ff, 0x00ff00ff};
  TextureId pair = backend->CreateTexture(2, 1, redGreen.data());
  TextureId freed = Solid(4, 4, 0xffffffff);
  // The id stays in the draw list below, where it must be skipped without disturbing the other
  // items.
  backend->FreeTexture(freed);

  DrawList list;
  list.clear = {0, 0, 1, 1};
  list.items = {
      {white, {}, {10, 10, 20, 20}, {1, 0, 0, 1}, 0, {}},
      {white, {}, {40, 10, 20, 20}, {0, 1, 0, 0.5f}, 0, {}},
      {white, {}, {70, 10, 20, 20}, {1, 1, 1, 1}, 0, {70, 10, 10, 20}},
      {white, {}, {100, 10, 20, 20}, {1, 1, 1, 0}, 0, {}},
      {bar, {}, {130, 38, 40, 4}, {1, 1, 1, 1}, 90, {}},
      {pair, {1, 0, 1, 1}, {180, 10, 10, 10}, {1, 1, 1, 1}, 0, {}},
      {pair, {}, {200, 10, 20, 10}, {1, 1, 1, 1}, 0, {}},
      {freed, {}, {230, 10, 20, 20}, {1, 1, 1, 1}, 0, {}},
  };
  backend->Present(list);

  // The bar covers 130 to 170 by 38 to 42, so its centre is (150, 40); turned by 90 degrees it
  // covers 148 to 152 by 20 to 60. That puts (150, 25) inside it and (135, 40) outside. The clip
  // ends at x = 80, between the samples at 75 and 85. The stretched pair is read near its ends,
  // away from the middle where scaling may mix the two colours.
  ExpectPixels({
      {"clear colour", 5, 5, 0x0000ffff},
      {"colour modulation", 20, 20, 0xff0000ff},
      {"alpha over the clear colour", 50, 20, 0x008080ff},
      {"inside the clip", 75, 20, 0xffffffff},
      {"cut by the clip", 85, 20, 0x0000ffff},
      {"fully transparent item", 110, 20, 0x0000ffff},
      {"turned a quarter about its centre: above", 150, 25, 0xffffffff},
      {"turned a quarter about its centre: beside", 135, 40, 0x0000ffff},
      {"source rectangle: the right pixel", 185, 15, 0x00ff00ff},
      {"0xRRGGBBAA pixels: red on the left", 203, 15, 0xff0000ff},
      {"0xRRGGBBAA pixels: green on the right", 217, 15, 0x00ff00ff},
      {"a freed texture draws nothing", 240, 20, 0x0000ffff},
  });
}

TEST_F(SdlBackendTest, ImagesLoadAtTheAskedSize) {
  WriteFile(Path("tall.svg"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">)"
            R"(<rect width="10" height="20" fill="#ff0000"/></svg>)");
  // Float error in SDL_image would round this one up to 16 × 16.
  WriteFile(Path("square.svg"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1600" )"
            R"(viewBox="0 0 1600 1600">)"
            R"(<rect width="1600" height="1600" fill="#ff0000"/></svg>)");
  SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(png, Path("wide.png").c_str()), 0);
  SDL_FreeSurface(png);

  struct Case {
    const char* file;
    int w, h;
    Size size;
  };
  // Two zeros ask for the image's own size, and a single zero is worked out from the proportions:
  // the 10 × 20 drawing at height 128 becomes 64 wide. When both sides are given they are taken as
  // they are, even if that distorts the image, as with the 8 × 4 PNG at 4 × 4.
  const Case cases[] = {
      {"tall.svg", 0, 0, {10, 20}},  {"tall.svg", 30, 60, {30, 60}}, {"tall.svg", 15, 0, {15, 30}},
      {"tall.svg", 0, 128, {64, 128}}, {"square.svg", 15, 15, {15, 15}},
      {"wide.png", 0, 0, {8, 4}},    {"wide.png", 16, 0, {16, 8}},
      {"wide.png", 0, 2, {4, 2}},    {"wide.png", 4, 4, {4, 4}},
  };
  for (const Case& c : cases) {
    TextureId texture = backend->LoadImage(Path(c.file), c.w, c.h);
    EXPECT_NE(texture, 0u) << c.file;
    EXPECT_EQ(backend->TextureSize(texture), c.size) << c.file << " at " << c.w << "x" << c.h;
  }

  TextureId svg = backend->LoadImage(Path("tall.svg"), 30, 60);
  TextureId scaledPng = backend->LoadImage(Path("wide.png"), 16, 8);
  DrawList list;
  // An empty colour keeps the item's default, which must not tint, since the checks below expect
  // the images' own colours.
  list.items = {{svg, {}, {0, 0, 30, 60}, {}, 0, {}}, {scaledPng, {}, {40, 0, 16, 8}, {}, 0, {}}};
  backend->Present(list);
  EXPECT_TRUE(Near(Pixel(15, 30), 0xff0000ff)) << "the SVG's own colour";
  EXPECT_TRUE(Near(Pixel(48, 4), 0x00ff00ff)) << "the PNG's own colour";
}

TEST_F(SdlBackendTest, UnreadableImagesGiveNoneAndOneLineNamingTheFile) {
  WriteFile(Path("broken.png"), "not an image");
  for (const char* file : {"missing.svg", "missing.png", "broken.png"}) {
    // A new capture for each file, so the count of one belongs to this load alone.
    LogCapture log;
    EXPECT_EQ(backend->LoadImage(Path(file), 10, 10), 0u) << file;
    EXPECT_EQ(log.entries().size(), 1u) << file;
    EXPECT_TRUE(log.Contains(Path(file))) << file;
  }
  LogCapture log;
  // Zero is the id for no texture. A side of zero gives it with a warning, an id that was never
  // handed out has an empty size, and freeing such an id must do no harm.
  EXPECT_EQ(backend->CreateTexture(0, 4, nullptr), 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(backend->TextureSize(0), Size{});
  EXPECT_EQ(backend->TextureSize(12345), Size{});
  backend->FreeTexture(12345);
}

TEST_F(SdlBackendTest, TextMeasuresExactlyAsItDraws) {
  struct Case {
    const char* name;
    std::string text;
    int wrapWidth;
  };
  const Case cases[] = {
      {"one line", "Solitaire Tolvaren", 0},
      {"a newline without wrapping", "Moves\nTime", 0},
      {"wrapped", "A longer sentence that cannot stay on a single short line", 200},
      {"accented letters", "Déplacements réussis", 0},
  };
  for (const Case& c : cases) {
    TextStyle style{kFont, 24, c.wrapWidth};
    Size measured = backend->MeasureText(style, c.text);
    TextureId texture = backend->RenderText(style, c.text);
    ASSERT_NE(texture, 0u) << c.name;
    // The sizes must be equal to the pixel, with no tolerance, so that a caller can lay out text
    // from its measure before rendering it.
    EXPECT_EQ(backend->TextureSize(texture), measured) << c.name;
    EXPECT_GT(measured.w, 0) << c.name;
  }
  TextStyle oneLine{kFont, 24, 0}, wrapped{kFont, 24, 200};
  const std::string sentence = "A longer sentence that cannot stay on a single short line";
  Size line = backend->MeasureText(oneLine, "A");
  Size block = backend->MeasureText(wrapped, sentence);
  // The wrap width is an upper limit; the block may be narrower, because lines break between
  // words.
  EXPECT_LE(block.w, 200);
  EXPECT_GE(block.h, 3 * line.h) << "wraps to at least three lines";
  EXPECT_GT(backend->MeasureText(oneLine, sentence).w, 200);
}

TEST_F(SdlBackendTest, TextIsWhiteSoTheItemTintsIt) {
  // These are the UTF-8 bytes of U+2588. The glyph is solid, so the pixel at the centre of the
  // texture is sure to be text and not a gap in a letter.
  TextureId text = backend->RenderText({kFont, 64, 0}, "\xe2\x96\x88");  // a full block
  Size size = backend->TextureSize(text);
  ASSERT_GT(size.w, 0);
  DrawList list;
  list.clear = {0, 0, 0, 1};
  list.items = {{text, {}, {0, 0, float(size.w), float(size.h)}, {1, 1, 0, 1}, 0, {}}};
  backend->Present(list);
  EXPECT_TRUE(Near(Pixel(size.w / 2, size.h / 2), 0xffff00ff));
}

TEST_F(SdlBackendTest, AMissingFontIsLoggedOnceAndDrawsNothing) {
  LogCapture log;
  TextStyle style{Path("no-such-font.ttf"), 20, 0};
  EXPECT_EQ(backend->RenderText(style, "Score"), 0u);
  EXPECT_EQ(backend->MeasureText(style, "Score"), Size{});
  // Another size of the same missing font adds no second line, so the failure is remembered by
  // path and not by path and size.
  EXPECT_EQ(backend->RenderText({style.fontPath, 30, 0}, "Time"), 0u);
  EXPECT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.Contains("no-such-font.ttf"));
  EXPECT_EQ(backend->RenderText({kFont, 20, 0}, ""), 0u) << "empty text draws nothing";
}

TEST_F(SdlBackendTest, SoundsDecodeOncePerFileAndPlayOnGrowingChannels) {
  if (!backend->soundEnabled()) GTEST_SKIP() << "SDL's dummy audio driver is missing";
  WriteFile(Path("flip.wav"), Wav(2205));  // 50 ms
  WriteFile(Path("broken.wav"), "RIFF nonsense");
  SoundId flip = backend->LoadSound(Path("flip.wav"));
  EXPECT_NE(flip, 0u);
  // Loading the same path again returns the same id.
  EXPECT_EQ(backend->LoadSound(Path("flip.wav")), flip);
  {
    LogCapture log;
    EXPECT_EQ(backend->LoadSound(Path("broken.wav")), 0u);
    EXPECT_EQ(backend->LoadSound(Path("broken.wav")), 0u);
    EXPECT_EQ(log.entries().size(), 1u) << "a bad file is read once";
    EXPECT_TRUE(log.Contains("broken.wav"));
  }

  std::vector<int> channels;
  for (int i = 0; i < 20; ++i) channels.push_back(backend->OpenChannel());
  // The numbers start at 0 because no other test that uses the shared backend opens a channel; one
  // that did would shift them if it ran earlier.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(channels[i], i);
  EXPECT_FALSE(backend->IsPlaying(19));
  backend->Play(19, flip, 1.0f);
  EXPECT_TRUE(backend->IsPlaying(19)) << "a channel beyond the mixer's first eight plays";
  EXPECT_FALSE(backend->IsPlaying(18));
  // The sound lasts 50 ms; the limit of five seconds turns a sound that never ends into a failure
  // and not a hang.
  double end = backend->Now() + 5;
  while (backend->IsPlaying(19) && backend->Now() < end) SDL_Delay(5);
  EXPECT_FALSE(backend->IsPlaying(19)) << "played once, not looped";

  // Quiet for a while, the device closes; the next sound opens it again and plays.
  Audio& audio = backend->audio();
  // Settle is told the time, so the test can jump ahead without waiting. Half the quiet time
  // leaves the device open, and slightly more than all of it closes it.
  const double now = backend->Now();
  audio.Settle(now);
  audio.Settle(now + Audio::kQuietSeconds / 2);
  EXPECT_TRUE(audio.deviceOpen()) << "closed before the quiet time was up";
  audio.Settle(now + Audio::kQuietSeconds * 1.01);
  EXPECT_FALSE(audio.deviceOpen());
  backend->Play(19, flip, 1.0f);
  EXPECT_TRUE(audio.deviceOpen());
  EXPECT_TRUE(backend->IsPlaying(19)) << "the first sound after the quiet plays";
  // Only the argument jumps ahead: the mixer runs in real time, so the 50 ms sound is still
  // playing here. Ten quiet times must not close the device under it.
  audio.Settle(now + 10 * Audio::kQuietSeconds);
  EXPECT_TRUE(audio.deviceOpen()) << "closed while a sound plays";
}

TEST_F(SdlBackendTest, ALostRenderDeviceGetsEveryTextureBack) {
  WriteFile(Path("red.svg"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
            R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
  // One texture from each source, a file, pixels in memory and a text, since each must come back.
  // The freed one checks that restoring does not revive what was released.
  TextureId image = backend->LoadImage(Path("red.svg"), 20, 20);
  TextureId pixels = Solid(4, 4, 0x00ff00ff);
  TextureId text = backend->RenderText({kFont, 64, 0}, "\xe2\x96\x88");
  TextureId freed = Solid(4, 4, 0xffffffff);
  backend->FreeTexture(freed);
  Size textSize = backend->TextureSize(text);
  ASSERT_GT(textSize.w, 0);

  DrawList list;
  list.clear = {0, 0, 1, 1};
  list.items = {{image, {}, {0, 0, 20, 20}, {}, 0, {}},
                {pixels, {}, {30, 0, 20, 20}, {}, 0, {}},
                {text, {}, {60, 0, float(textSize.w), float(textSize.h)}, {1, 1, 0, 1}, 0, {}}};
  const std::vector<PixelCase> cases = {{"the image", 10, 10, 0xff0000ff},
                                        {"the pixel texture", 40, 10, 0x00ff00ff},
                                        {"the text", 60 + textSize.w / 2, textSize.h / 2, 0xffff00ff}};

  // What a lost device leaves: textures whose contents are gone.
  for (TextureId id : {image, pixels, text}) {
    Size size = backend->TextureSize(id);
    // Zeros are fully transparent pixels, so the items still draw but the blue clear colour shows
    // through. This proves the contents are really gone before the restoring is tested.
    std::vector<uint32_t> gone(size_t(size.w) * size.h, 0);
    SDL_UpdateTexture(backend->sdlTexture(id), nullptr, gone.data(), size.w * 4);
  }
  backend->Present(list);
  for (const PixelCase& c : cases)
    EXPECT_TRUE(Near(Pixel(c.x, c.y), 0x0000ffff)) << c.what << " is gone";

  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  // The reset goes through SDL's queue, so the backend learns of it when PollEvents takes it out.
  SDL_PushEvent(&reset);
  std::vector<InputEvent> events;
  backend->PollEvents(events);
  // The list is the same as in the last present, so redrawing only what changed in it would leave
  // the blue picture; after a reset everything has to be drawn again.
  backend->Present(list);
  ExpectPixels(cases, " is back");
  EXPECT_EQ(backend->TextureSize(text), textSize);
  EXPECT_EQ(backend->sdlTexture(freed), nullptr) << "a freed texture stays freed";
}

TEST_F(SdlBackendTest, WindowTakesTheAskedShapeWithinTheDisplay) {
  Size start = backend->screenSize();
  SDL_DisplayMode display{};
  SDL_GetCurrentDisplayMode(0, &display);
  EXPECT_GT(start.h, start.w) << "starts in portrait";
  EXPECT_LE(start.h, display.h);

  std::vector<InputEvent> events;
  // Empties the queue of earlier events, so that the Resized looked for below comes from the
  // change of shape.
  backend->PollEvents(events);
  backend->SetWindowShape(false);
  Size landscape = backend->screenSize();
  // Landscape swaps the two sides of the portrait window and keeps their lengths.
  EXPECT_EQ(landscape, (Size{start.h, start.w}));
  events.clear();
  backend->PollEvents(events);
  EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                          [](const InputEvent& e) { return e.kind == InputEvent::Kind::Resized; }));

  backend->SetWindowShape(false);
  EXPECT_EQ(backend->screenSize(), landscape) << "already landscape";

  SDL_Event turn{};
  turn.type = SDL_KEYDOWN;
  turn.key.keysym.sym = SDLK_r;
  turn.key.keysym.mod = KMOD_LCTRL;
  // PollEvents carries out the shortcut itself. It also puts the shared window back to its
  // starting shape for the tests that follow.
  SDL_PushEvent(&turn);
  events.clear();
  backend->PollEvents(events);
  EXPECT_EQ(backend->screenSize(), start) << "Ctrl+R turns the window back";
}

TEST_F(SdlBackendTest, ClockSleepsUntilTheAskedTimeAndDataHasItsFolder) {
  // Times are in seconds, so this sleeps for 20 ms. Waking late is accepted, waking early is not.
  double before = backend->Now();
  backend->SleepUntil(before + 0.02);
  double after = backend->Now();
  EXPECT_GE(after, before + 0.02);
  backend->SleepUntil(after - 1);  // the past: returns at once
  EXPECT_EQ(backend->userDataFolder(),
            (drivers_->dataHome / "Tolvaren" / "Solitaire Tolvaren").string() + "/");
  EXPECT_TRUE(fs::is_directory(backend->userDataFolder()));
  EXPECT_GT(backend->pixelDensity(), 0);
}

TEST_F(SdlBackendTest, OnlyOneBackendAtATime) {
  // The fixture's backend is still open, so the call must report an error and leave that one in
  // use.
  auto second = CreateBackend();
  EXPECT_FALSE(second.backend);
  EXPECT_FALSE(second.error.empty());
}

TEST(SdlBackendStart, NoDisplayGivesTheCauseAndTheDisplayValue) {
  // SDL has no driver of this name, so starting fails on any machine. DISPLAY gets a known value
  // so that the message can be checked for it.
  ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
  ScopedEnv display("DISPLAY", ":4242");
  auto created = CreateBackend();
  EXPECT_FALSE(created.backend);
  EXPECT_NE(created.error.find("no-such-driver"), std::string::npos) << created.error;
  EXPECT_NE(created.error.find("DISPLAY=:4242"), std::string::npos) << created.error;
}

TEST(SdlBackendStart, NeverFallsBackToAnInvisibleWindowUnasked) {
  ScopedEnv video("SDL_VIDEODRIVER", "");
  ScopedEnv display("DISPLAY", "");
  ScopedEnv wayland("WAYLAND_DISPLAY", "");
  // The temporary path lives until the end of this declaration, which is long enough because
  // setenv copies the value.
  ScopedEnv xdgDataHome("XDG_DATA_HOME",
                        (fs::temp_directory_path() / "tolvaren-sdl-nowhere").c_str());
  // The outcome depends on the machine, and both a real window and a refusal with its reason pass.
  // What fails is an invisible driver that nobody asked for.
  auto created = CreateBackend();
  if (created.backend) {
    // A machine with a console display (KMS) opens a real window there.
    EXPECT_STRNE(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_STRNE(SDL_GetCurrentVideoDriver(), "dummy");
  } else {
    EXPECT_NE(created.error.find("DISPLAY is not set"), std::string::npos) << created.error;
  }
}

TEST(SdlBackendStart, WithoutAnAudioDeviceSoundIsQuietlyOff) {
  // Only the audio driver's name is wrong, so video still starts and the backend must come up
  // without sound.
  Drivers drivers("no-such-driver");
  LogCapture log;
  auto created = CreateBackend();
  if (!created.backend) GTEST_SKIP() << "no offscreen SDL: " << created.error;
  SdlBackend& backend = *created.backend;
  EXPECT_FALSE(backend.soundEnabled());
  EXPECT_TRUE(log.Contains("Sound is off"));
  // A machine without sound is an ordinary case, so it is logged below the error level.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Callers need no check of their own for missing sound: loading gives 0, channel numbers still
  // rise by one, and Play returns with nothing playing.
  EXPECT_EQ(backend.LoadSound("/nowhere/flip.wav"), 0u);
  int first = backend.OpenChannel();
  EXPECT_EQ(backend.OpenChannel(), first + 1) << "channels are still handed out";
  backend.Play(first, 1, 1.0f);
  EXPECT_FALSE(backend.IsPlaying(first));
}

}  // namespace
}  // namespace engine::sdl
