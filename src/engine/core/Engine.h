#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

// The main loop. One engine at a time; it drives every scene object, routine and tween.
// A frame runs: events → physics steps (OnPhysicsStep, then physics-step routines) → OnStart of
// new components → OnFrame → frame and timed routines, background scheduler → OnLateFrame →
// end-of-frame hooks → destroys → scene load.
class Engine {
 public:
  static constexpr int kMaxPhysicsStepsPerFrame = 8;  // a long frame drops the rest
  static constexpr double kMaxDeltaTime = 1.0 / 3;    // game time never jumps further
  // Full-rate frames after the last motion: motion marks every frame it moves, so this only
  // bridges one quiet frame.
  static constexpr double kAwakeSeconds = 0.03;
  // Under kMaxDeltaTime, so that game time keeps pace with the clock across idle waits.
  static constexpr double kIdleWait = 0.25;

  explicit Engine(Backend& backend);
  ~Engine();  // destroys every object that is left
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();  // null when no engine exists
  Backend& backend() const { return backend_; }

  // Runs frames at the target rate until quit, sleeping the rest of each frame through the
  // backend; then destroys every object. While nothing has moved for kAwakeSeconds, it waits for
  // input instead, up to the next timed routine, delayed call or second of the clock, and at most
  // kIdleWait. Meanwhile SIGTERM and SIGINT are quit requests and SIGUSR1 asks for a state dump:
  // the signal only sets a flag, and the next frame acts on it.
  void Run();
  // Runs exactly one frame of `dt` seconds.
  void Step(double dt);
  bool inFrame() const { return inFrame_; }

  void SetTargetFrameRate(int fps);  // <= 0: back to 60
  int targetFrameRate() const { return targetFrameRate_; }

  // Ends Run after the current frame.
  void Quit() { quitting_ = true; }
  // A quit request from the machine (the window closed, a quit signal) ends Run after the current
  // frame; first it calls `handler`, or with none, OnApplicationPause(true) on every component,
  // so the game can save. An empty handler restores the default.
  void SetQuitRequestHandler(std::function<void()> handler) { quitRequestHandler_ = std::move(handler); }
  bool quitting() const { return quitting_; }
  // Called at the frame after a SIGUSR1, so a tool outside can ask the game for its state;
  // with none, the signal does nothing.
  void SetStateDumpHandler(std::function<void()> handler) { stateDumpHandler_ = std::move(handler); }
  // Destroys every object, survivors included (OnDisable, OnDestroy), and stops every routine.
  void Shutdown();

  // Something moves or changed on screen (a tween, a clip, a new picture): Run keeps the full
  // frame rate for kAwakeSeconds more. Input does the same. Safe without an engine.
  static void StayAwake();
  // How long Run may wait after the frame just run before it needs another (0: at once).
  double IdleWait() const;

  // Called once per frame after OnLateFrame, in the order added.
  int AddEndOfFrameHook(std::function<void()> hook);
  void RemoveEndOfFrameHook(int id);

 private:
  void HandleEvents();
  void QuitRequested();
  void RunPhysicsSteps(double dt);
  void RunEndOfFrameHooks();

  Backend& backend_;
  int targetFrameRate_ = 60;
  bool quitting_ = false;
  bool inFrame_ = false;
  bool awake_ = false;  // since the last frame began
  double physicsAccumulator_ = 0;
  std::vector<InputEvent> events_;
  std::function<void()> quitRequestHandler_;
  std::function<void()> stateDumpHandler_;
  struct Hook {
    int id;
    std::function<void()> call;
  };
  std::list<Hook> hooks_;  // stable while a hook adds or removes hooks
  int nextHookId_ = 1;
};

// What game code asks of the running application.
class Application {
 public:
  static void Quit();  // ends the main loop after this frame
  static void SetTargetFrameRate(int fps);
  static int targetFrameRate();
  static bool isQuitting();
};

}  // namespace engine
