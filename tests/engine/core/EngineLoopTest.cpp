/*
 * Tests the main loop from two sides: single steps with chosen time deltas, and whole runs that
 * last until something quits. The stepped tests check physics accumulation, phase order, time,
 * input and screen changes. The run tests read the headless backend's clock, which moves when the
 * loop sleeps, to tell full-rate frames from idle waits without spending real time. Small
 * components count frames, raise signals or quit from inside the loop. Since Run frees the objects
 * at its end, they report through pointers to locals of the test.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <functional>

#include "EngineFixture.h"
#include "engine/core/Animator.h"
#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Routines.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

struct Counter : Component {
  int physicsSteps = 0;
  void OnPhysicsStep() override { ++physicsSteps; }
};

// Both lists need the same length, as there is one expected step count per delta.
struct StepCase {
  const char* name;
  std::vector<double> deltas;
  std::vector<int> stepsPerFrame;
};

class PhysicsStepTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTest, FixedStepsFollowTheAccumulatedTime) {
  auto* counter = Object::Create("counter")->AddComponent<Counter>();
  // A component gets no physics steps before it has started, so this frame of no length starts it
  // without adding to the accumulated time.
  engine.Step(0);  // starts the counter
  std::vector<int> steps;
  for (double dt : GetParam().deltas) {
    const int before = counter->physicsSteps;
    engine.Step(dt);
    steps.push_back(counter->physicsSteps - before);
  }
  EXPECT_EQ(steps, GetParam().stepsPerFrame);
}

// Time left over carries into the next frame. At 1/60 s the first frame is short of 0.02 and gives
// no step, the next five give one each and use up the 0.1 s gathered, and the seventh is short
// again. 0.07 gives three steps and leaves 0.01, which completes a step with the next 0.01. After
// the capped hitch a normal frame gives just one step, so the excess is dropped, not caught up.
INSTANTIATE_TEST_SUITE_P(
    Deltas, PhysicsStepTest,
    ::testing::Values(StepCase{"ExactStep", {0.02, 0.02, 0.02}, {1, 1, 1}},
                      StepCase{"SixtyHertz", std::vector<double>(7, 1 / 60.), {0, 1, 1, 1, 1, 1, 0}},
                      StepCase{"HalfSteps", {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
                      StepCase{"LongFrame", {0.07, 0.01}, {3, 1}},
                      StepCase{"CappedHitch", {5.0, 0.02}, {Engine::kMaxPhysicsStepsPerFrame, 1}},
                      StepCase{"NoTime", {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes each phase of the frame it sees, to check their order.
class PhaseNoter : public Component {
 public:
  explicit PhaseNoter(std::vector<std::string>& journal) : journal_(journal) {}
  // Endless, like the physics routine below: each noted line marks one resumption, so a second
  // resumption in the same frame would show up in the journal.
  Routine Routine1() {
    for (;;) {
      co_await NextFrame{};
      journal_.push_back("routine");
    }
  }
  Routine Physics() {
    for (;;) {
      co_await NextPhysicsStep{};
      journal_.push_back("physics routine");
    }
  }

 protected:
  void OnStart() override {
    journal_.push_back("start");
    StartRoutine(Routine1());
    StartRoutine(Physics());
  }
  void OnPhysicsStep() override { journal_.push_back("physics"); }
  void OnFrame() override { journal_.push_back("frame"); }
  void OnLateFrame() override { journal_.push_back("late"); }

 private:
  // Refers to the fixture's journal, which is declared before the engine and so outlives this
  // component.
  std::vector<std::string>& journal_;
};

TEST_F(EngineTest, FrameRunsItsPhasesInOrder) {
  Object::Create("noter")->AddComponent<PhaseNoter>(journal);
  engine.AddEndOfFrameHook([this] { journal.push_back("hook"); });
  // This frame is long enough for a physics step, but the component starts only after that phase.
  // Its routines then wait for the next frame and step, so neither notes anything yet.
  Frames(1, 0.02);
  EXPECT_THAT(journal, ElementsAre("start", "frame", "late", "hook")) << "not started at the physics step";
  journal.clear();
  Frames(1, 0.02);
  EXPECT_THAT(journal, ElementsAre("physics", "physics routine", "frame", "routine", "late", "hook"));
}

TEST_F(EngineTest, PhysicsStepsSeeTheFixedStepAndTheirOwnClock) {
  struct Clocks : Component {
    std::vector<std::pair<float, double>> physics, frames;
    void OnPhysicsStep() override { physics.emplace_back(Time::deltaTime(), Time::time()); }
    void OnFrame() override { frames.emplace_back(Time::deltaTime(), Time::time()); }
  };
  auto* clocks = Object::Create("clocks")->AddComponent<Clocks>();
  engine.Step(0);
  // 0.05 s holds two steps of 0.02, ending at 0.02 and 0.04 on the physics clock, while the frame
  // itself sees the full 0.05. The same Time functions therefore answer differently depending on
  // the phase that calls them.
  engine.Step(0.05);
  ASSERT_EQ(clocks->physics.size(), 2u);
  EXPECT_FLOAT_EQ(clocks->physics[0].first, Time::fixedDeltaTime);
  EXPECT_NEAR(clocks->physics[1].second, 0.04, 1e-12);
  EXPECT_FLOAT_EQ(clocks->frames.back().first, 0.05f);
  EXPECT_NEAR(clocks->frames.back().second, 0.05, 1e-12);
}

TEST_F(EngineTest, EndOfFrameHooksCanBeRemoved) {
  int calls = 0;
  const int id = engine.AddEndOfFrameHook([&] { ++calls; });
  Frames(2);
  engine.RemoveEndOfFrameHook(id);
  Frames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(EngineTest, TimeAdvancesByTheFrameDeltaCappedForGameTime) {
  Frames(3, 0.25);
  EXPECT_EQ(Time::frameCount(), 3u);
  EXPECT_DOUBLE_EQ(Time::time(), 0.75);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  engine.Step(2.0);
  // Only game time is capped; the real time checked next counts the long frame in full, 0.75 + 2.
  EXPECT_DOUBLE_EQ(Time::time(), 0.75 + Engine::kMaxDeltaTime);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 2.75);
}

TEST_F(EngineTest, RunKeepsTheTargetFrameRateWhileSomethingMovesUntilQuit) {
  struct Quitter : Component {
    int* frames = nullptr;  // outside the object, which Run frees at the end
    void OnFrame() override {
      // Without this call in each frame the loop would fall back to idle waits, and the run would
      // take longer than the time expected below.
      Engine::StayAwake();
      if (++*frames == 30) Application::Quit();
    }
  };
  int frames = 0;
  Object::Create("q")->AddComponent<Quitter>()->frames = &frames;
  Object::Create("watch")->AddComponent<Recorder>(journal, "watch");
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  engine.Run();
  EXPECT_EQ(frames, 30);
  EXPECT_NEAR(backend.Now(), 29.0 / 30, 1e-9) << "slept 1/30 s after each of the first 29 frames";
  EXPECT_EQ(journal.back(), "watch:Destroy");
  EXPECT_TRUE(SceneManager::active().roots().empty());
}

// Notes when each frame began; on frame `tapAt` it queues a tap, as a player would.
struct FrameClock : Component {
  HeadlessBackend* backend = nullptr;
  std::vector<double>* starts = nullptr;
  size_t tapAt = 0, quitAt = 0;
  void OnFrame() override {
    starts->push_back(backend->Now());
    // The count is at least 1 by now, so a tapAt or quitAt left at 0 means never.
    if (starts->size() == tapAt) backend->Tap({10, 10});
    if (starts->size() == quitAt) Application::Quit();
  }
};

// gaps[i] lies between frames i + 1 and i + 2, counting frames from 1, so n starts give n - 1
// gaps. An empty list gives none.
std::vector<double> Gaps(const std::vector<double>& starts) {
  std::vector<double> gaps;
  for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
  return gaps;
}

// With nothing moving the loop wakes kIdleWait apart instead of every frame; input wakes it at
// once and keeps it at the full rate for kAwakeSeconds.
TEST_F(EngineTest, IdleRunWaitsForInputInsteadOfRunningEveryFrame) {
  // The fixed clock matters because the loop also wakes for the clock's next second, which would
  // cut an idle wait short at an unpredictable place.
  FixedClock clock(1'700'000'000);  // on a whole second: the clock's next second is a full second away
  std::vector<double> starts;
  auto* frames = Object::Create("clock")->AddComponent<FrameClock>();
  frames->backend = &backend;
  frames->starts = &starts;
  frames->tapAt = 20;
  frames->quitAt = 40;
  engine.Run();
  const std::vector<double> gaps = Gaps(starts);
  ASSERT_EQ(gaps.size(), 39u);
  const double frame = 1.0 / 60;
  // Awake from the start for kAwakeSeconds (two frames of 1/60 s), then idle.
  static_assert(Engine::kAwakeSeconds > 1.0 / 60 && Engine::kAwakeSeconds < 2.0 / 60);
  for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(gaps[i], frame, 1e-9) << "gap " << i;
  for (size_t i = 2; i < 19; ++i) EXPECT_NEAR(gaps[i], Engine::kIdleWait, 1e-9) << "gap " << i;
  EXPECT_NEAR(gaps[19], 0, 1e-9) << "the tap queued in frame 20 ended the wait at once";
  // Frame 21 handles the tap and restarts the awake period, so two gaps at the full rate follow
  // before the loop goes idle again.
  for (size_t i = 20; i < 22; ++i) EXPECT_NEAR(gaps[i], frame, 1e-9) << "gap " << i << ": awake after input";
  EXPECT_NEAR(gaps.back(), Engine::kIdleWait, 1e-9) << "idle again";
}

// The motion is wrapped in a function because parameters are created when tests are registered,
// before there is an engine to hold the objects.
struct MotionCase {
  const char* name;
  std::function<void()> start;  // sets something moving for a second
};

class MotionKeepsAwakeTest : public EngineTest, public ::testing::WithParamInterface<MotionCase> {};

// What moves keeps the loop at the full rate, so motion never stutters into idle waits.
TEST_P(MotionKeepsAwakeTest, RunsEveryFrameWhileItPlays) {
  FixedClock clock(1'700'000'000);
  std::vector<double> starts;
  auto* frames = Object::Create("clock")->AddComponent<FrameClock>();
  frames->backend = &backend;
  frames->starts = &starts;
  frames->quitAt = 50;
  GetParam().start();
  engine.Run();
  const std::vector<double> gaps = Gaps(starts);
  // Fifty frames have 49 gaps, about 0.82 s, which is shorter than the one-second tween, so there
  // is motion during all of them.
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], 1.0 / 60, 1e-9) << "gap " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Motion, MotionKeepsAwakeTest,
    ::testing::Values(MotionCase{"Tween",
                                 [] {
                                   auto* tween = Object::Create("t")->AddComponent<TweenPosition>();
                                   tween->to = {100, 0, 0};
                                   tween->duration = 1;
                                 }},
                      MotionCase{"Clip",
                                 [] {
                                   auto* animator = Object::Create("a")->AddComponent<Animator>();
                                   // A looping clip with no tracks at all: that it is playing must
                                   // be enough to keep the loop awake, even though nothing visible
                                   // changes.
                                   animator->AddClip("hold", Clip{1, true, {}, {}, {}, {}, ""});
                                   animator->Play("hold");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct WakeCase {
  const char* name;
  std::function<void(Component&)> arrange;
  double wait;
};

class IdleWaitTest : public EngineTest, public ::testing::WithParamInterface<WakeCase> {};

Routine WaitFor(double seconds) { co_await Seconds{seconds}; }
Routine WaitAFrame() { co_await NextFrame{}; }
Routine WaitAStep() { co_await NextPhysicsStep{}; }

// The loop never sleeps past what is due: a timed routine, a delayed call, the clock's next
// second; a routine that waits for a frame or a step needs the next frame.
TEST_P(IdleWaitTest, EndsWhenTheNextThingIsDue) {
  FixedClock clock(1'700'000'000);
  auto* owner = Object::Create("owner")->AddComponent<Counter>();
  // Starts the owner before its routine is arranged, so that start-up work does not affect the
  // measured wait.
  Frames(1);
  GetParam().arrange(*owner);
  EXPECT_NEAR(engine.IdleWait(), GetParam().wait, 1e-6);
}

// A wait of 0 means the next frame must come at once. The timed cases must stay below kIdleWait,
// or the general limit would hide them. In the last case 950 ms of the second are gone, leaving
// 50; the expected 0.052 ends 2 ms into the new second, so the wake-up does not land just before
// the change.
INSTANTIATE_TEST_SUITE_P(
    Due, IdleWaitTest,
    ::testing::Values(
        WakeCase{"Nothing", [](Component&) {}, Engine::kIdleWait},
        WakeCase{"TimedRoutine", [](Component& c) { c.StartRoutine(WaitFor(0.05)); }, 0.05},
        WakeCase{"BackgroundRoutine", [](Component&) { Background::Run(WaitFor(0.04)); }, 0.04},
        WakeCase{"DelayedCall", [](Component&) { Background::After(0.03, [] {}); }, 0.03},
        WakeCase{"PostedCall", [](Component&) { Background::Post([] {}); }, 0},
        WakeCase{"FrameRoutine", [](Component& c) { c.StartRoutine(WaitAFrame()); }, 0},
        WakeCase{"PhysicsStepRoutine", [](Component& c) { c.StartRoutine(WaitAStep()); }, 0},
        WakeCase{"ClockNearItsNextSecond", [](Component&) { Clock::Advance(950); }, 0.052}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AQuitRequestFromTheMachineGoesToTheHandlerOnceThenEndsTheLoop) {
  Object::Create("watch")->AddComponent<Recorder>(journal, "watch");
  engine.SetQuitRequestHandler([this] { journal.push_back("handler"); });
  // Lets the recorder go through its creation and start, whose notes are then cleared, so the
  // journal holds only what the quit causes.
  Frames(1);
  journal.clear();
  // Two requests are queued before the loop runs, yet the handler may be called only once.
  backend.SendQuit();
  backend.SendQuit();
  engine.Run();
  EXPECT_THAT(journal, ElementsAre("handler", "watch:Disable", "watch:Destroy"))
      << "the handler stands in for the pause, once";
}

// A signal raised during a frame is acted on at the next one: the handler, then the end.
class QuitSignalTest : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignalTest, EndsRunThroughTheQuitRequest) {
  struct Raiser : Component {
    int* frames = nullptr;
    int signal = 0;
    void OnFrame() override {
      // raise returns only after the signal handler has run, so the request is already noted while
      // frame 5 is still going on.
      if (++*frames == 5) std::raise(signal);
    }
  };
  int frames = 0;
  int handled = 0, handledAtFrame = 0;
  auto* raiser = Object::Create("raiser")->AddComponent<Raiser>();
  raiser->frames = &frames;
  raiser->signal = GetParam();
  engine.SetQuitRequestHandler([&] {
    ++handled;
    handledAtFrame = frames;
  });
  // std::signal can only report the current handler by replacing it, so this sets the default and
  // puts the old one back at once. The check at the end uses the same trick, passing the expected
  // handler so that nothing changes.
  const auto before = std::signal(GetParam(), SIG_DFL);
  std::signal(GetParam(), before);
  engine.Run();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(handledAtFrame, 5) << "the flag is read before the next frame's components run";
  EXPECT_EQ(frames, 6) << "the loop ends after the frame that acted on the signal";
  EXPECT_EQ(std::signal(GetParam(), before), before) << "the signal's earlier handler is back after Run";
}

// The naming function knows just these two signals; a third would need its own name, since every
// other value is called "SIGINT".
INSTANTIATE_TEST_SUITE_P(TermAndInterrupt, QuitSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

// SIGUSR1 asks for a dump at the next frame and the game goes on; with no handler it is ignored.
TEST_F(EngineTest, AStateDumpSignalCallsTheHandlerOnceAtTheNextFrameAndRunGoesOn) {
  struct Raiser : Component {
    int* frames = nullptr;
    void OnFrame() override {
      ++*frames;
      // The raise in frame 3 must produce a dump. The one in frame 6 is followed by removing the
      // handler before the next frame can act on it, so it must be dropped quietly. SIGUSR1 would
      // end the process by default, so reaching frame 9 also shows that the signal stays caught
      // without a handler.
      if (*frames == 3 || *frames == 6) std::raise(SIGUSR1);
      if (*frames == 6) Engine::current()->SetStateDumpHandler({});
      if (*frames == 9) Application::Quit();
    }
  };
  int frames = 0;
  Object::Create("raiser")->AddComponent<Raiser>()->frames = &frames;
  std::vector<int> dumpedAtFrames;
  // Notes the frame counter at the moment of the call. It still reads 3 because frame 4 has not
  // yet reached the component that raises it.
  engine.SetStateDumpHandler([&] { dumpedAtFrames.push_back(frames); });
  const auto before = std::signal(SIGUSR1, SIG_DFL);
  std::signal(SIGUSR1, before);
  engine.Run();
  EXPECT_THAT(dumpedAtFrames, ElementsAre(3)) << "once, before the next frame's components run";
  EXPECT_EQ(frames, 9) << "a dump neither ends nor stops the loop";
  EXPECT_EQ(std::signal(SIGUSR1, before), before) << "the signal's earlier handler is back after Run";
}

TEST_F(EngineTest, InputReportsThisFramesPointerKeysAndBack) {
  // The headless backend hands out one queued entry per frame: the tap in the first, the key in
  // the second, Back in the third.
  backend.Tap({10, 20});
  backend.PressKey('z', true);
  backend.PressBack();
  Frames(1);
  EXPECT_TRUE(Input::primaryPressed());
  // Press and release of a tap arrive in the same frame, so the pointer counts as pressed in it
  // but is no longer held.
  EXPECT_FALSE(Input::primaryHeld());
  EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 20}));
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  EXPECT_EQ(Input::pointerEvents()[0].kind, InputEvent::Kind::PointerDown);
  Frames(1);
  EXPECT_FALSE(Input::primaryPressed()) << "pressed only in its own frame";
  EXPECT_TRUE(Input::KeyPressed('z', true));
  EXPECT_FALSE(Input::KeyPressed('z', false));
  Frames(1);
  EXPECT_TRUE(Input::backPressed());
  EXPECT_TRUE(Input::keys().empty());
}

TEST_F(EngineTest, TouchesCountFingersAndTheFirstOneBegins) {
  // Each Queue call is a batch for a frame of its own; the last number in an event is the finger.
  backend.Queue({{InputEvent::Kind::PointerDown, {5, 5}, 1}});
  backend.Queue({{InputEvent::Kind::PointerDown, {9, 9}, 2}});
  backend.Queue({{InputEvent::Kind::PointerUp, {5, 5}, 1}});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::firstTouchBegan());
  // Touches by a numbered finger are counted apart from the primary pointer, so they don't
  // register as a primary press.
  EXPECT_FALSE(Input::primaryPressed());
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_FALSE(Input::firstTouchBegan()) << "a second finger is not the first touch";
  Frames(1);
  // Finger 1 has lifted and finger 2 is still down.
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(EngineTest, ScreenFollowsResizesAndAsksTheBackendToReshape) {
  std::vector<Size> heard;
  const int id = Screen::AddResizeListener([&](Size s) { heard.push_back(s); });
  EXPECT_EQ(Screen::size(), (Size{720, 1280}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  // The orientation reads as changed at once, but the size follows only when the backend's resize
  // arrives in the next frame. The false recorded by the backend is the request for a landscape
  // window.
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  EXPECT_THAT(backend.windowShapeRequests(), ElementsAre(false));
  Frames(1);
  EXPECT_EQ(Screen::size(), (Size{1280, 720}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  // The device is named by the opposite side: content turned to LandscapeRight goes with a device
  // held LandscapeLeft.
  EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeLeft);

  backend.Resize({600, 900});  // the player turns the window back
  Frames(1);
  // A window taller than it is wide counts as portrait, so a resize by the player overrides the
  // orientation set earlier.
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
  EXPECT_THAT(heard, ElementsAre(Size{1280, 720}, Size{600, 900}));

  Screen::RemoveResizeListener(id);
  backend.Resize({700, 1000});
  Frames(1);
  // Still two entries: the third resize came after the listener was removed.
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace engine::test
