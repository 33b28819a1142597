/*
 * Feeds hand-built SDL events to a translator and compares the engine events it appends to a
 * vector. The helpers at the top zero an event and fill in the fields its type needs; the fixture
 * then passes it on with the window and drawable sizes, from which positions are scaled. The
 * translator keeps state between calls, such as the pressed button, the finger numbers and whether
 * the application is paused, so the order of events matters within a test.
 */
#include "engine/sdl/EventTranslator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::sdl {
namespace {

using Kind = InputEvent::Kind;

// The defaults describe a real mouse's left button. SDL_TOUCH_MOUSEID in `which` marks a mouse
// event that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                      Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, whose
// positions are in window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

SDL_Event Type(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// A high-density window: 540×960 points drawn as 1080×1920 pixels.
class EventTranslatorTest : public ::testing::Test {
 protected:
  // One translator serves the calls of a test, so what one Feed leaves behind affects the next;
  // gtest builds a new fixture, and so a new translator, for each test.
  std::vector<InputEvent> Feed(const std::vector<SDL_Event>& events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) translator.Translate(e, {540, 960}, {1080, 1920}, out);
    return out;
  }
  std::vector<Kind> Kinds(const std::vector<SDL_Event>& events) {
    std::vector<Kind> kinds;
    for (const InputEvent& e : Feed(events)) kinds.push_back(e.kind);
    return kinds;
  }
  EventTranslator translator;
};

// Motion counts only between a press and its release, so five events give three. Both axes scale
// by two (1080 / 540 and 1920 / 960): the press at (100, 200) comes out at (200, 400).
TEST_F(EventTranslatorTest, MouseDragIsPointerZeroInDrawablePixels) {
  auto out = Feed({MouseMotion(5, 5),  // hovering: not reported
                   MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), MouseMotion(110, 220),
                   MouseButton(SDL_MOUSEBUTTONUP, 120, 240), MouseMotion(130, 250)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, Kind::PointerDown);
  EXPECT_EQ(out[0].position, (Vec2{200, 400}));
  EXPECT_EQ(out[1].kind, Kind::PointerMove);
  EXPECT_EQ(out[1].position, (Vec2{220, 440}));
  EXPECT_EQ(out[2].kind, Kind::PointerUp);
  EXPECT_EQ(out[2].position, (Vec2{240, 480}));
  for (const InputEvent& e : out) EXPECT_EQ(e.pointer, 0);
}

TEST_F(EventTranslatorTest, OtherButtonsAndSdlsMouseCopiesOfTouchesAreDropped) {
  // Touches already arrive as finger events, so passing on their mouse copies would report one
  // touch twice.
  EXPECT_TRUE(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                    MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT),
                    MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    MouseMotion(20, 20, SDL_TOUCH_MOUSEID),
                    MouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    MouseButton(SDL_MOUSEBUTTONUP, 20, 20)})  // up without a down
                  .empty());
}

// A position is the fraction times the drawable: 0.5 × 1080 = 540 and 0.25 × 1920 = 480. Numbering
// starts at 1 because 0 is the mouse. Finger 77 takes 1 and 88 takes 2; when 77 lifts, 99 gets 1.
TEST_F(EventTranslatorTest, FingersAreScaledToTheDrawableAndNumberedFromOne) {
  auto out = Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 88, 0.1f, 0.1f),
                   Finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f), Finger(SDL_FINGERUP, 77, 0.75f, 0.5f),
                   // The freed number goes to the next new finger.
                   Finger(SDL_FINGERDOWN, 99, 0.f, 1.f),
                   // A finger never seen going down is ignored.
                   Finger(SDL_FINGERMOTION, 55, 0.3f, 0.3f), Finger(SDL_FINGERUP, 55, 0.3f, 0.3f)});
  struct Expected {
    Kind kind;
    int pointer;
    Vec2 at;
  };
  const Expected expected[] = {
      {Kind::PointerDown, 1, {540, 480}},  {Kind::PointerDown, 2, {108, 192}},
      {Kind::PointerMove, 1, {810, 960}},  {Kind::PointerUp, 1, {810, 960}},
      {Kind::PointerDown, 1, {0, 1920}},
  };
  ASSERT_EQ(out.size(), std::size(expected));
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].kind, expected[i].kind) << "event " << i;
    EXPECT_EQ(out[i].pointer, expected[i].pointer) << "event " << i;
    EXPECT_FLOAT_EQ(out[i].position.x, expected[i].at.x) << "event " << i;
    EXPECT_FLOAT_EQ(out[i].position.y, expected[i].at.y) << "event " << i;
  }
}

TEST_F(EventTranslatorTest, KeysBecomeBackKeyOrKeyPresses) {
  // Five events give four: the held key's automatic repeat is dropped. SDLK_AC_BACK is what
  // Android's back button sends, and it ends up the same as Escape.
  auto out = Feed({KeyDown(SDLK_ESCAPE), KeyDown(SDLK_AC_BACK), KeyDown(SDLK_z, KMOD_LCTRL),
                   KeyDown(SDLK_n, KMOD_RSHIFT), KeyDown(SDLK_n, KMOD_NONE, /*repeat=*/true)});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, Kind::BackKey);
  EXPECT_EQ(out[1].kind, Kind::BackKey);
  EXPECT_EQ(out[2].kind, Kind::Key);
  EXPECT_EQ(out[2].key, SDLK_z);
  EXPECT_TRUE(out[2].ctrl);
  EXPECT_FALSE(out[2].shift);
  EXPECT_EQ(out[3].key, SDLK_n);
  EXPECT_FALSE(out[3].ctrl);
  EXPECT_TRUE(out[3].shift);
}

TEST_F(EventTranslatorTest, CtrlRTurnsTheWindowInsteadOfReachingTheGame) {
  std::vector<InputEvent> out;
  // The shortcut comes back as a return value for the caller to act on, with nothing appended.
  // Without Ctrl the same key is an ordinary key event.
  EXPECT_EQ(translator.Translate(KeyDown(SDLK_r, KMOD_LCTRL), {540, 960}, {540, 960}, out),
            EventTranslator::Action::TurnWindow);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(translator.Translate(KeyDown(SDLK_r), {540, 960}, {540, 960}, out),
            EventTranslator::Action::None);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::Key);
}

TEST_F(EventTranslatorTest, PausesOnceAndResumesOnceWhateverTheOrderOfWindowEvents) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<Kind> kinds;
  };
  const Case cases[] = {
      {"minimise: focus lost, then minimised",
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)},
       {Kind::Paused}},
      {"restore: restored, then focus gained; paused until both",
       {Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {Kind::Resumed}},
      {"focus gained again changes nothing", {Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
      {"the phone sends the application away and back",
       {Type(SDL_APP_WILLENTERBACKGROUND), Type(SDL_APP_DIDENTERFOREGROUND)},
       {Kind::Paused, Kind::Resumed}},
  };
  // The rows share one translator and must run in this order: the second needs the pause left by
  // the first, and the third expects nothing because the application is already running again.
  for (const Case& c : cases) EXPECT_EQ(Kinds(c.events), c.kinds) << c.name;
  EXPECT_FALSE(translator.paused());
}

TEST_F(EventTranslatorTest, ResizeIsReportedOnceAndQuitPassesThrough) {
  // SDL can send both SIZE_CHANGED and RESIZED for a single change of size, so the three window
  // events come out as two.
  EXPECT_EQ(Kinds({Window(SDL_WINDOWEVENT_SIZE_CHANGED), Window(SDL_WINDOWEVENT_RESIZED),
                   Window(SDL_WINDOWEVENT_DISPLAY_CHANGED), Type(SDL_QUIT)}),
            (std::vector<Kind>{Kind::Resized, Kind::Resized, Kind::Quit}));
}

}  // namespace
}  // namespace engine::sdl
