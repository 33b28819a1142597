/*
 * Checks how component coroutines start, wait, nest and end. Stepper's routines write into the
 * fixture's journal, and Note puts the current frame number before the text, so one comparison of
 * the journal proves both order and timing. A test starts a routine, steps the engine with the
 * fixture's Frames, then reads the journal, the handle or the tick count. The later tests end a
 * routine from outside, from inside, or by way of its object and parent, and step on to see that
 * nothing resumes.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Routines written the way game code writes them, noting each step in the journal.
class Stepper : public Component {
 public:
  explicit Stepper(std::vector<std::string>& journal) : journal_(journal) {}

  Routine Frames(int count) {
    for (int i = 1; i <= count; ++i) {
      Note("frame " + std::to_string(i));
      co_await NextFrame{};
    }
    Note("frames done");
  }
  Routine PhysicsSteps(int count) {
    for (int i = 0; i < count; ++i) co_await NextPhysicsStep{};
    Note("physics done");
  }
  Routine Wait(double seconds) {
    co_await Seconds{seconds};
    // to_string gives six decimals, so 0.5 becomes "0.500000" and the first four characters are
    // "0.50".
    Note("waited " + std::to_string(seconds).substr(0, 4));
  }
  Routine Child() {
    Note("child begins");
    co_await NextFrame{};
    Note("child ends");
  }
  Routine Parent() {
    Note("parent begins");
    co_await Child();
    Note("parent resumes");
    co_await Child();
    Note("parent ends");
  }
  Routine Forever(int& ticks) {  // counts outside, so the count outlives the object
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  Routine Instant() {
    Note("instant");
    co_return;
  }
  Routine WithInstantChild() {
    co_await Instant();
    Note("after instant");
    co_await Child();
    Note("unreachable when stopped inside the child");
  }
  // Takes the text by value so that the coroutine frame owns it: the temporary made from a literal
  // is gone by the time the routine resumes.
  Routine Noting(std::string text) {
    co_await NextFrame{};
    Note(text);
  }

  void Note(std::string text) { journal_.push_back(std::to_string(Time::frameCount()) + " " + text); }

 private:
  std::vector<std::string>& journal_;
};

class RoutineTest : public EngineTest {
 protected:
  Stepper* MakeStepper(Object* parent = nullptr) {
    return Object::Create("stepper", parent)->AddComponent<Stepper>(journal);
  }
  int ticks = 0;
};

// Frames(2) notes frame 1 during StartRoutine and frame 2 in the first step, and in the second
// step it leaves the loop and ends; the third step finds nothing to run.
TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
  Stepper* s = MakeStepper();
  RoutineHandle handle = s->StartRoutine(s->Frames(2));
  EXPECT_THAT(journal, ElementsAre("0 frame 1"));
  EXPECT_FALSE(handle.done());
  // This is the fixture's Frames, which steps the engine, not the Stepper routine of the same
  // name.
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("0 frame 1", "1 frame 2", "2 frames done"));
  EXPECT_TRUE(handle.done());
  EXPECT_EQ(Routines::running(), 0) << "an ended routine frees its frame";
}

// A resumed parent costs no extra frame: in frame 1 the first child ends, the parent goes on and
// the second child begins.
TEST_F(RoutineTest, ChildRoutineRunsAtOnceAndParentResumesWhenItEnds) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->Parent());
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("0 parent begins", "0 child begins", "1 child ends", "1 parent resumes",
                                   "1 child begins", "2 child ends", "2 parent ends"));
}

TEST_F(RoutineTest, ChildWithoutWaitsReturnsAtOnceAndStoppingInsideAChildFreesBoth) {
  Stepper* s = MakeStepper();
  RoutineHandle h = s->StartRoutine(s->WithInstantChild());
  EXPECT_THAT(journal, ElementsAre("0 instant", "0 after instant", "0 child begins"));
  Object::Destroy(&s->object());
  EXPECT_TRUE(h.done());
  // The routine was suspended two levels deep, so a count of zero needs both the child's and the
  // parent's frame to be gone.
  EXPECT_EQ(Routines::running(), 0);
  Frames(2);
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(RoutineTest, TimedWaitsFollowGameTime) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->Wait(0.5));
  s->StartRoutine(s->Wait(0.1));
  Frames(5, 0.1);  // game time 0.5 in frame 5
  EXPECT_THAT(journal, ElementsAre("1 waited 0.10", "5 waited 0.50"));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->Wait(0));
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("1 waited 0.00"));
}

TEST_F(RoutineTest, PhysicsStepWaitsCountFixedSteps) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->PhysicsSteps(3));
  Frames(1, 0.05);  // two steps
  EXPECT_TRUE(journal.empty());
  // 0.01 s is too short for a step by itself, so the third step depends on the time left over from
  // the frame before.
  Frames(1, 0.01);  // 0.06 in all: the third step
  EXPECT_THAT(journal, ElementsAre("2 physics done"));
}

struct EndCase {
  const char* name;
  void (*end)(Object* owner, Object* parent, RoutineHandle& handle);
  // False where just the one handle is stopped and the object's second routine must go on.
  bool endsEveryRoutineOfTheObject;
};

class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsAtOnce) {
  Object* parent = Object::Create("parent");
  Stepper* s = MakeStepper(parent);
  RoutineHandle forever = s->StartRoutine(s->Forever(ticks));
  RoutineHandle second = s->StartRoutine(s->Frames(100));
  Frames(2);
  // One tick at the start and one in each of the two frames.
  EXPECT_EQ(ticks, 3);
  GetParam().end(&s->object(), parent, forever);
  EXPECT_TRUE(forever.done());
  EXPECT_EQ(second.done(), GetParam().endsEveryRoutineOfTheObject);
  // A routine that was marked done but still queued would raise the tick count here.
  Frames(2);
  EXPECT_EQ(ticks, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Owner, RoutineEndTest,
    ::testing::Values(
        EndCase{"Destroyed", [](Object* o, Object*, RoutineHandle&) { Object::Destroy(o); }, true},
        EndCase{"Deactivated", [](Object* o, Object*, RoutineHandle&) { o->SetActive(false); }, true},
        EndCase{"ParentDeactivated", [](Object*, Object* p, RoutineHandle&) { p->SetActive(false); }, true},
        EndCase{"ParentDestroyed", [](Object*, Object* p, RoutineHandle&) { Object::Destroy(p); }, true},
        EndCase{"Stopped", [](Object*, Object*, RoutineHandle& h) { h.Stop(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StoppingOneLeavesTheOthersRunning) {
  Stepper* s = MakeStepper();
  RoutineHandle a = s->StartRoutine(s->Noting("a"));
  s->StartRoutine(s->Noting("b"));
  a.Stop();
  a.Stop();  // twice is harmless
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("1 b"));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->Forever(ticks));
  s->SetEnabled(false);
  Frames(2);
  // 1 + 2 ticks, as with an enabled component; deactivating the object is what ends routines.
  EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
  Stepper* s = MakeStepper();
  s->object().SetActive(false);
  LogCapture log;
  RoutineHandle h = s->StartRoutine(s->Forever(ticks));
  // The handle is done from the start and ticks stays 0, so the body did not even run up to its
  // first wait.
  EXPECT_TRUE(h.done());
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A routine that destroys its own object carries on to its next wait, then ends.
class SelfDestroyer : public Component {
 public:
  int after = 0;
  Routine Run() {
    co_await NextFrame{};
    Object::Destroy(&object());
    // Writes to a member after Destroy, so the component must stay in memory until the next wait.
    ++after;
    co_await NextFrame{};
    ++after;
  }
};

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectEndsAtItsNextWait) {
  auto* s = Object::Create("self")->AddComponent<SelfDestroyer>();
  RoutineHandle h = s->StartRoutine(s->Run());
  Frames(1);
  EXPECT_TRUE(h.done());
  EXPECT_EQ(Routines::running(), 0);
  Frames(2);
}

TEST_F(RoutineTest, HandleOfAnEndedRoutineIgnoresAReusedSlot) {
  Stepper* s = MakeStepper();
  RoutineHandle old = s->StartRoutine(s->Noting("old"));
  Frames(1);
  RoutineHandle fresh = s->StartRoutine(s->Noting("fresh"));
  // The old routine ended in frame 1, before fresh began; a handle that knew no more than its slot
  // would now stop fresh.
  old.Stop();
  EXPECT_TRUE(old.done());
  EXPECT_FALSE(fresh.done());
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("1 old", "2 fresh"));
}

}  // namespace
}  // namespace engine::test
