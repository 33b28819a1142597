/*
 * Checks work that belongs to the main loop but not to any object: delayed calls, background
 * routines and calls posted from other threads. Each test queues something, steps the engine by
 * hand and then compares what ran with the frame number or background time at which it ran.
 * Nothing queued runs until a step, and work queued by a running call waits for a later one. The
 * journal and frame counter of the fixture record this order.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Background.h"
#include "engine/core/Scene.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class BackgroundTest : public EngineTest {
 protected:
  void Note(const std::string& what) { journal.push_back(what + " @" + std::to_string(frame)); }
  // The counter goes up before the step, so calls made during the first step are noted as "@1".
  void Frame(double dt = 0.1) {
    ++frame;
    engine.Step(dt);
  }
  int frame = 0;
};

TEST_F(BackgroundTest, DelayedCallsRunOnceTheirTimeHasCome) {
  // With frames of 0.1 s the clock passes 0.25 in the third one, at 0.3, hence "retry @3".
  Background::After(0.25, [this] { Note("retry"); });
  Background::After(0, [this] { Note("now"); });
  const int cancelled = Background::After(0.1, [this] { Note("cancelled"); });
  Background::Cancel(cancelled);
  // A cancelled call leaves the count at once, not when it would have been due.
  EXPECT_EQ(Background::pendingCalls(), 2);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_THAT(journal, ElementsAre("now @1", "retry @3"));
  EXPECT_EQ(Background::pendingCalls(), 0);
}

TEST_F(BackgroundTest, ACallMadeByACallWaitsForALaterFrame) {
  Background::After(0, [this] {
    Note("first");
    Background::After(0, [this] { Note("second"); });
  });
  Frame();
  Frame();
  EXPECT_THAT(journal, ElementsAre("first @1", "second @2"));
}

// Notes the background clock at its start and after each of three waits. The vector is held by
// pointer, so it must outlive the routine.
Routine AdStartUp(BackgroundTest* test, std::vector<double>* times) {
  times->push_back(Background::now());
  co_await ResumeAt{Background::now() + 0.5};
  times->push_back(Background::now());
  co_await ResumeAt{0};  // already past: next frame
  times->push_back(Background::now());
  co_await Seconds{0.2};
  times->push_back(Background::now());
}

TEST_F(BackgroundTest, RoutinesFollowTheirOwnClockAndSurviveSceneLoads) {
  SceneManager::Register(0, [] { Object::Create("login"); });
  SceneManager::Register(1, [] { Object::Create("table"); });
  SceneManager::Load(0);
  std::vector<double> times;
  RoutineHandle handle = Background::Run(AdStartUp(this, &times));
  Frame();
  SceneManager::Load(1);
  // Ten frames of 0.1 s in all, with a scene change after the first. The waits end at 0.5, then
  // one frame later at 0.6, then 0.2 s later at 0.8.
  for (int i = 0; i < 9; ++i) Frame();
  ASSERT_EQ(times.size(), 4u);
  EXPECT_DOUBLE_EQ(times[0], 0);
  EXPECT_NEAR(times[1], 0.5, 1e-9);
  EXPECT_NEAR(times[2], 0.6, 1e-9);
  EXPECT_NEAR(times[3], 0.8, 1e-9);
  EXPECT_TRUE(handle.done());
}

TEST_F(BackgroundTest, ItsClockIgnoresTheGameTimeCap) {
  std::vector<double> times;
  Background::Run(AdStartUp(this, &times));
  Frame(2.0);  // game time moves only a third of a second
  EXPECT_NEAR(times.at(1), 2.0, 1e-9);
}

// SDKs report from threads of their own: everything they hand over runs on the main loop, each
// thread's calls in the order it posted them, none lost, none twice.
TEST_F(BackgroundTest, CallsPostedFromOtherThreadsArriveInOrderOnTheMainLoop) {
  constexpr int kThreads = 6, kCallsEach = 2000;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Sized before the threads start, and appended to only from posted calls. These should all run
  // on the main thread, so the lists need no lock.
  std::vector<std::vector<int>> arrived(kThreads);
  std::atomic<int> offMainThread{0};
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // t and i are captured by value because the call runs after the loop has moved on; the rest
      // is captured by reference and outlives the joined threads.
      for (int i = 0; i < kCallsEach; ++i)
        Background::Post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMainThread;
          arrived[t].push_back(i);
        });
      ++finished;
    });
  while (finished < kThreads) Frame(0.001);  // the main loop runs while they post
  for (std::thread& thread : threads) thread.join();
  // A thread may post its last calls after the final step of the loop above has taken its share.
  // All posting is over by now, so one more step delivers the remainder.
  Frame(0.001);

  EXPECT_EQ(offMainThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(arrived[t].size(), size_t{kCallsEach}) << "thread " << t;
    for (int i = 0; i < kCallsEach; ++i) ASSERT_EQ(arrived[t][i], i) << "thread " << t;
  }
}

TEST_F(BackgroundTest, APostedCallRunsInTheNextStepAndOneItPostsInTheStepAfter) {
  Background::Post([this] {
    Note("reported");
    Background::Post([this] { Note("follow-up"); });
  });
  EXPECT_TRUE(journal.empty()) << "nothing runs before the main loop steps";
  Frame();
  Frame();
  EXPECT_THAT(journal, ElementsAre("reported @1", "follow-up @2"));
}

}  // namespace
}  // namespace engine::test
