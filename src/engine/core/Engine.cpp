/*
 * Drives the game loop. Run calls Step once per frame, and Step moves the clocks on, handles
 * events, runs fixed physics steps, then gives objects, routines, background calls and hooks their
 * turn before the world is swept and a pending scene loads. Between frames Run sleeps until the
 * next is due, or waits longer for events once nothing has kept the engine awake for a while. A
 * global pointer names the current engine, and the static calls go through it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <csignal>

#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr double kFixedStep = 0.02;
constexpr double kStepSlack = 1e-9;  // sums of frame deltas land a hair short of a step
Engine* currentEngine = nullptr;

// A signal handler may do little more than set a flag of this type, so the real work waits for
// HandleEvents in the main loop.
volatile std::sig_atomic_t quitSignalled = 0;
volatile std::sig_atomic_t dumpSignalled = 0;

extern "C" void OnQuitSignal(int) { quitSignalled = 1; }
extern "C" void OnDumpSignal(int) { dumpSignalled = 1; }

// For as long as it lives, SIGTERM and SIGINT set the quit flag and SIGUSR1 the state-dump flag;
// the handlers before it come back after.
class RunSignals {
 public:
  RunSignals() {
    // Cleared before the handlers go in, so a signal left from an earlier run does not end this
    // one.
    quitSignalled = 0;
    dumpSignalled = 0;
    previousTerm_ = std::signal(SIGTERM, OnQuitSignal);
    previousInt_ = std::signal(SIGINT, OnQuitSignal);
    previousUsr1_ = std::signal(SIGUSR1, OnDumpSignal);
  }
  ~RunSignals() {
    std::signal(SIGTERM, previousTerm_);
    std::signal(SIGINT, previousInt_);
    std::signal(SIGUSR1, previousUsr1_);
  }
  RunSignals(const RunSignals&) = delete;
  RunSignals& operator=(const RunSignals&) = delete;

 private:
  void (*previousTerm_)(int);
  void (*previousInt_)(int);
  void (*previousUsr1_)(int);
};

}  // namespace

Engine::Engine(Backend& backend) : backend_(backend) {
  if (currentEngine) LogError("a second engine replaces the running one");
  currentEngine = this;
  Time::Reset();
  Input::Reset();
  Screen::Reset(backend_.screenSize());
  Background::Reset();
}

Engine::~Engine() {
  Shutdown();
  // An engine that was replaced must not clear the pointer of its successor.
  if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine; }

// Run divides by this rate, so zero and negative values fall back to 60.
void Engine::SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

void Engine::Run() {
  const RunSignals signals;
  const double start = backend_.Now();
  // Starts one frame in the past, so the first Step gets a normal delta of about 1/60 s at 60 fps
  // instead of zero.
  double last = start - 1.0 / targetFrameRate_;
  double lastAwake = start;
  while (!quitting_) {
    const double frameStart = backend_.Now();
    Step(frameStart - last);
    last = frameStart;
    if (quitting_) break;
    if (awake_) lastAwake = frameStart;
    const double next = frameStart + 1.0 / targetFrameRate_;
    // Full frame rate lasts for kAwakeSeconds after the last awake frame. In the idle branch, the
    // max with next keeps the frame rate limit even when IdleWait returns 0.
    if (frameStart - lastAwake < kAwakeSeconds)
      backend_.SleepUntil(next);
    else
      backend_.WaitForEventsUntil(std::max(next, frameStart + IdleWait()));
  }
  Shutdown();
}

void Engine::StayAwake() {
  if (currentEngine) currentEngine->awake_ = true;
}

// The shortest of four limits wins, so no routine or delayed call is overslept. At 250 ms into a
// second, toNextSecond is (1002 - 250) / 1000 = 0.752 s, which lands 2 ms after the change.
double Engine::IdleWait() const {
  // A display of seconds changes when the clock's second does.
  const double toNextSecond = (1002 - Clock::UnixMilliseconds() % 1000) / 1000.0;
  return std::min({kIdleWait, toNextSecond, Routines::SecondsToNextWake(Time::time(), Background::now()),
                   Background::SecondsToNextCall()});
}

void Engine::Step(double dt) {
  inFrame_ = true;
  // Cleared at each step, so whatever needs steady frames must call StayAwake again every frame.
  awake_ = false;
  const double realDelta = std::max(dt, 0.0);
  // Game time is capped per frame and real time is not, so after a long stall game time falls
  // behind the clock that background calls use.
  const double gameDelta = std::min(realDelta, kMaxDeltaTime);
  ++Time::frameCount_;
  Time::deltaTime_ = static_cast<float>(gameDelta);
  Time::time_ += gameDelta;
  Time::realtime_ += realDelta;

  HandleEvents();
  RunPhysicsSteps(gameDelta);
  World::RunStarts();
  World::Frame();
  Routines::ResumeFrame(Time::frameCount_, Time::time_, Background::now());
  Background::Step(Background::now());
  World::LateFrame();
  RunEndOfFrameHooks();
  World::Sweep();
  // Scenes change only after this frame's callbacks and hooks are done, so a load asked for in
  // mid-frame does not pull objects from under running code.
  SceneManager::RunPendingLoad();
  World::Compact();
  inFrame_ = false;
}

void Engine::HandleEvents() {
  Input::BeginFrame();
  events_.clear();
  backend_.PollEvents(events_);
  if (!events_.empty()) awake_ = true;
  for (const InputEvent& event : events_) {
    switch (event.kind) {
      case InputEvent::Kind::Resized: Screen::Resized(backend_.screenSize()); break;
      case InputEvent::Kind::Paused: World::ApplicationPause(true); break;
      case InputEvent::Kind::Resumed: World::ApplicationPause(false); break;
      case InputEvent::Kind::Quit: QuitRequested(); break;
      default: Input::Feed(event); break;
    }
  }
  if (quitSignalled) {
    quitSignalled = 0;
    QuitRequested();
  }
  if (dumpSignalled) {
    // Cleared before the handler runs, so a signal that arrives meanwhile is kept for the next
    // frame.
    dumpSignalled = 0;
    if (stateDumpHandler_) stateDumpHandler_();
  }
}

void Engine::QuitRequested() {
  // Once quitting_ is set, further requests do nothing, so the handler is not called again. The
  // current step still runs to its end before Run leaves its loop.
  if (quitting_) return;
  if (quitRequestHandler_) quitRequestHandler_();
  else World::ApplicationPause(true);
  quitting_ = true;
}

void Engine::RunPhysicsSteps(double dt) {
  physicsAccumulator_ += dt;
  int steps = 0;
  // The remainder carries over: from an empty accumulator, a delta of 0.05 runs two steps and
  // leaves about 0.01 for the next frame.
  while (physicsAccumulator_ + kStepSlack >= kFixedStep) {
    if (steps == kMaxPhysicsStepsPerFrame) {
      physicsAccumulator_ = 0;  // too far behind: drop the rest rather than spiral
      break;
    }
    physicsAccumulator_ -= kFixedStep;
    ++steps;
    ++Time::physicsSteps_;
    Time::fixedTime_ += kFixedStep;
    // True just while the world's physics step and the routines resumed after it run.
    Time::inPhysicsStep_ = true;
    World::PhysicsStep();
    Routines::ResumePhysicsStep(Time::physicsSteps_);
    Time::inPhysicsStep_ = false;
  }
}

int Engine::AddEndOfFrameHook(std::function<void()> hook) {
  hooks_.push_back({nextHookId_, std::move(hook)});
  return nextHookId_++;
}

void Engine::RemoveEndOfFrameHook(int id) {
  // Only marked here, because a hook may remove itself or another while the list is being walked;
  // a marked hook whose turn has not come is skipped.
  for (Hook& hook : hooks_)
    if (hook.id == id) hook.id = 0;  // erased after the hooks of this frame ran
}

void Engine::RunEndOfFrameHooks() {
  // A hook added by another hook goes to the end of the list and so still runs in this same pass.
  for (Hook& hook : hooks_)
    if (hook.id) hook.call();
  hooks_.remove_if([](const Hook& hook) { return hook.id == 0; });
}

// Called at the end of Run and again by the destructor, so it must work when there is nothing left
// to unload or stop.
void Engine::Shutdown() {
  SceneManager::UnloadAll();
  Routines::StopAll();
  Background::Reset();
}

// --- Application ---

void Application::Quit() {
  if (currentEngine) currentEngine->Quit();
}

void Application::SetTargetFrameRate(int fps) {
  if (currentEngine) currentEngine->SetTargetFrameRate(fps);
}

int Application::targetFrameRate() { return currentEngine ? currentEngine->targetFrameRate() : 60; }

bool Application::isQuitting() { return currentEngine && currentEngine->quitting(); }

}  // namespace engine
