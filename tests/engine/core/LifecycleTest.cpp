/*
 * Checks the order in which components hear of creation, activity, pausing and destruction, and
 * how scenes, templates and routines fit into it. Recorder components append "name:Event" to a
 * shared journal, which a test often clears so that its next check sees later events alone.
 * Frames(n) steps the engine; some changes take effect at once and others wait for the frame to
 * end, a difference many of the tests pin down. Outside a CreationBatch, Create and Enable run
 * straight away, so references wired afterwards come too late for them.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = EngineTest;

// A component that reads a reference wired by the builder after it was added.
class Reader : public Component {
 public:
  Object* peer = nullptr;
  std::string seenInCreate;

 protected:
  // Keeps what the component could see at creation time; "(none)" would mean it ran before the
  // wiring.
  void OnCreate() override { seenInCreate = peer ? peer->name() : "(none)"; }
};

TEST_F(LifecycleTest, BatchWiresEveryReferenceBeforeAnyCreate) {
  Reader* reader;
  {
    // Holds back Create and Enable until the scope closes. Without it the reader's Create would
    // run while peer is still null.
    CreationBatch batch;
    Object* a = Object::Create("a");
    reader = a->AddComponent<Reader>();
    a->AddComponent<Recorder>(journal, "a");
    Object* b = Object::Create("b");
    b->AddComponent<Recorder>(journal, "b");
    reader->peer = b;
    EXPECT_THAT(journal, IsEmpty());
  }
  EXPECT_EQ(reader->seenInCreate, "b");
  // Creates for the whole batch come first and Enables follow, so an Enable can rely on its
  // neighbours having been created.
  EXPECT_THAT(journal, ElementsAre("a:Create", "b:Create", "a:Enable", "b:Enable"));
}

TEST_F(LifecycleTest, ImmediateCreationInsideABatchCreatesAtOnce) {
  CreationBatch batch;
  Object::Create("scene object")->AddComponent<Recorder>(journal, "scene object");
  {
    ImmediateCreation now;
    Object::Create("manager")->AddComponent<Recorder>(journal, "manager");
  }
  Object::Create("late")->AddComponent<Recorder>(journal, "late");
  // The batch is still open here, so neither "scene object" nor "late" has been created; leaving
  // the inner scope put the batch back in force.
  EXPECT_THAT(journal, ElementsAre("manager:Create", "manager:Enable"));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstFrameAndWaitsForActivation) {
  Object* shown = Object::Create("shown");
  auto* s = shown->AddComponent<Recorder>(journal, "shown");
  Object* dialog;
  Recorder* d;
  {
    CreationBatch batch;
    dialog = Object::Create("dialog");
    d = dialog->AddComponent<Recorder>(journal, "dialog");
    // Switched off before the batch closes, the dialog gets its Create without an Enable, and its
    // Start waits for a frame in which it is active.
    dialog->SetActive(false);
  }
  EXPECT_THAT(journal, ElementsAre("shown:Create", "shown:Enable", "dialog:Create"));
  Frames(1);
  EXPECT_EQ(s->frames, 1);
  EXPECT_EQ(d->frames, 0);
  journal.clear();
  Frames(3);
  EXPECT_THAT(journal, IsEmpty());

  dialog->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("dialog:Enable"));
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("dialog:Enable", "dialog:Start"));
  EXPECT_EQ(d->frames, 1);

  journal.clear();
  dialog->SetActive(false);
  dialog->SetActive(true);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("dialog:Disable", "dialog:Enable")) << "OnStart runs once";
}

TEST_F(LifecycleTest, ParentActivityGovernsChildrenAndComponentFlagIsSeparate) {
  Object* parent = Object::Create("parent");
  Object* child = Object::Create("child", parent);
  Object* hiddenChild = Object::Create("hidden", parent);
  hiddenChild->SetActive(false);
  auto* c = child->AddComponent<Recorder>(journal, "child");
  hiddenChild->AddComponent<Recorder>(journal, "hidden");
  journal.clear();

  // The parent's state changes the child's effective activity but leaves its own flag set, which
  // is how the child comes back when the parent does.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("child:Disable", "child:Enable")) << "the hidden child stays hidden";

  journal.clear();
  c->SetEnabled(false);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(c->isActiveAndEnabled());
  Frames(2);
  EXPECT_EQ(c->frames, 0);
  c->SetEnabled(true);
  Frames(1);
  // The component was disabled before its first frame, so Start comes only now, after the Enable.
  EXPECT_THAT(journal, ElementsAre("child:Disable", "child:Enable", "child:Start"));
  EXPECT_EQ(c->frames, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Destroyer : Component {
    Object* victim = nullptr;
    bool victimStillThere = false;
    void OnFrame() override {
      if (!victim) return;
      Object::Destroy(victim);
      // True only if the victim is marked straight away yet stays attached, which relies on the
      // object outliving the Destroy call.
      victimStillThere = victim->destroyed() && victim->parent() != nullptr;
      victim = nullptr;
    }
  };
  Object* root = Object::Create("root");
  Object* victim = Object::Create("victim", root);
  Object::Create("grandchild", victim)->AddComponent<Recorder>(journal, "grandchild");
  auto* destroyer = root->AddComponent<Destroyer>();
  destroyer->victim = victim;
  journal.clear();

  Frames(1);
  EXPECT_TRUE(destroyer->victimStillThere);
  // The victim's subtree still gets its Start in this frame; Disable and Destroy follow when the
  // frame ends.
  EXPECT_THAT(journal, ElementsAre("grandchild:Start", "grandchild:Disable", "grandchild:Destroy"));
  EXPECT_THAT(root->children(), IsEmpty());
}

TEST_F(LifecycleTest, ChildMovedOutOfADestroyedParentIsStillDestroyedAtShutdown) {
  Object* parent = Object::Create("parent");
  Object* child = Object::Create("child", parent);
  child->AddComponent<Recorder>(journal, "child");
  Object::Destroy(parent);
  // The child was marked along with its parent and leaves before the frame ends, so the parent's
  // removal no longer reaches it. It keeps the mark and stays allocated until Shutdown tears it
  // down.
  child->SetParent(nullptr);
  Frames(1);
  EXPECT_TRUE(child->destroyed());
  journal.clear();
  engine.Shutdown();
  EXPECT_THAT(journal, ElementsAre("child:Disable", "child:Destroy"));
}

// Leaves something behind under its own object as it goes.
struct Litterer : Component {
  std::vector<std::string>* journal = nullptr;
  // Runs while the owner is being torn down, so the new object hangs under a parent that is
  // already going.
  void OnDestroy() override { Object::Create("litter", &object())->AddComponent<Recorder>(*journal, "litter"); }
};

TEST_F(LifecycleTest, ObjectsCreatedUnderADyingObjectGoWithIt) {
  Object* box = Object::Create("box");
  box->AddComponent<Litterer>()->journal = &journal;
  Object::Destroy(box);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("litter:Create", "litter:Enable", "litter:Disable", "litter:Destroy"));
  EXPECT_TRUE(SceneManager::active().roots().empty());
}

TEST_F(LifecycleTest, ReparentingMovesActivityAndKeepsLocalTransform) {
  Object* hidden = Object::Create("hidden");
  hidden->SetActive(false);
  Object* item = Object::Create("item");
  item->localPosition = {3, 4, 5};
  item->AddComponent<Recorder>(journal, "item");
  journal.clear();

  item->SetParent(hidden);
  EXPECT_THAT(journal, ElementsAre("item:Disable"));
  EXPECT_EQ(item->localPosition, (Vec3{3, 4, 5}));
  EXPECT_EQ(hidden->FindChild("item"), item);

  LogCapture log;
  hidden->SetParent(item);  // would make a cycle
  // The item already sits under hidden, so the move is refused: the parent stays null and one
  // error is logged.
  EXPECT_EQ(hidden->parent(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LifecycleTest, TransformsComposeThroughTheTree) {
  Object* root = Object::Create("root");
  root->localPosition = {10, 0, 0};
  root->localScale = {2, 2, 1};
  root->localRotation = 90;
  Object* child = Object::Create("child", root);
  child->localPosition = {1, 0, 7};
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90° to (0, 2) and
  // shifts by 10 to (10, 2). The z scale is 1, so 7 stays.
  const Vec3 world = child->WorldPosition();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(world.z, 7, 1e-5);
  const Vec3 back = child->WorldToLocal(child->LocalToWorld({3, -2, 0}));
  EXPECT_NEAR(back.x, 3, 1e-5);
  EXPECT_NEAR(back.y, -2, 1e-5);
  EXPECT_FLOAT_EQ(child->WorldScaleX(), 2);
}

// Registers two scenes whose builders run on Load. Scene 0 holds a keeper that outlives scene
// changes and a login that doesn't; scene 1 holds a table.
class SceneTest : public LifecycleTest {
 protected:
  void SetUp() override {
    SceneManager::Register(0, [this] {
      Object* keeper = Object::Create("keeper");
      keeper->AddComponent<Recorder>(journal, "keeper");
      keeper->SurviveSceneLoad();
      Object::Create("login")->AddComponent<Recorder>(journal, "login");
    });
    SceneManager::Register(1, [this] {
      Object::Create("table")->AddComponent<Recorder>(journal, "table");
    });
  }
};

TEST_F(SceneTest, LoadInsideAFrameWaitsForItsEndAndKeepsSurvivors) {
  SceneManager::Load(0);
  EXPECT_EQ(SceneManager::activeIndex(), 0) << "outside a frame a load happens at once";
  // Lets the pending Starts run, so they don't turn up in the journal after it is cleared.
  Frames(1);
  journal.clear();

  struct Loader : Component {
    int* indexRightAfterLoad = nullptr;  // outside the object, which goes with scene 0
    void OnFrame() override {
      SceneManager::Load(1);
      *indexRightAfterLoad = SceneManager::activeIndex();
    }
  };
  int indexRightAfterLoad = -1;
  Object::Create("loader")->AddComponent<Loader>()->indexRightAfterLoad = &indexRightAfterLoad;
  Frames(1);
  // The frame still sees the old scene; the switch follows at its end, with the old objects
  // destroyed before the new ones are created.
  EXPECT_EQ(indexRightAfterLoad, 0);
  EXPECT_EQ(SceneManager::activeIndex(), 1);
  EXPECT_THAT(journal, ElementsAre("login:Disable", "login:Destroy", "table:Create", "table:Enable"));
  EXPECT_EQ(SceneManager::FindAll<Recorder>(false).size(), 2u) << "the keeper survives";
}

// The start-up scene's routine: a few frames, a timed wait, then the game scene.
struct StartUp : Component {
  Routine Run() {
    for (int i = 0; i < 5; ++i) co_await NextFrame{};
    co_await Seconds{1.5};
    SceneManager::Load(1);
  }
  void OnStart() override { StartRoutine(Run()); }
};

TEST_F(SceneTest, StartUpRoutineLoadsTheGameSceneAfterItsWaits) {
  SceneManager::Register(2, [] { Object::Create("login")->AddComponent<StartUp>(); });
  SceneManager::Load(2);
  // Stops one frame short of the load, so the next Frames(1) shows the exact frame of the switch.
  Frames(6 + 89);  // start + five frames, then 1.5 s is frame 90 of the wait at 60 Hz
  EXPECT_EQ(SceneManager::activeIndex(), 2);
  Frames(1);
  EXPECT_EQ(SceneManager::activeIndex(), 1);
  EXPECT_EQ(Routines::running(), 0) << "the routine ended with its scene";
}

TEST_F(SceneTest, FindAllSeesSurvivorsAndInactiveOnlyWhenAsked) {
  SceneManager::Load(0);
  // The keeper has moved to the survivors, so login is the first root of the active scene.
  Object* login = SceneManager::active().roots().front();
  login->SetActive(false);
  EXPECT_EQ(SceneManager::FindAll<Recorder>(false).size(), 1u);
  auto all = SceneManager::FindAll<Recorder>(true);
  ASSERT_EQ(all.size(), 2u);
  // Results from the active scene come before the survivors.
  EXPECT_EQ(all[0]->object().name(), "login");
  EXPECT_EQ(all[1]->object().name(), "keeper");
  Object::Destroy(login);
  EXPECT_EQ(SceneManager::FindAll<Recorder>(true).size(), 1u) << "destroyed objects are gone at once";
}

TEST_F(SceneTest, UnknownSceneLogsAndChangesNothing) {
  SceneManager::Load(1);
  LogCapture log;
  SceneManager::Load(7);
  EXPECT_EQ(SceneManager::activeIndex(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Touches a manager from its OnDestroy, as a component that reports on its way out does.
struct LateToucher : Component {
  std::vector<std::string>* journal = nullptr;
  void OnDestroy() override { Object::Create("late manager")->AddComponent<Recorder>(*journal, "late"); }
};

TEST_F(LifecycleTest, ShutdownDestroysEverythingIncludingSurvivors) {
  Object* keeper = Object::Create("keeper");
  keeper->AddComponent<Recorder>(journal, "keeper");
  keeper->AddComponent<LateToucher>()->journal = &journal;
  keeper->SurviveSceneLoad();
  journal.clear();
  engine.Shutdown();
  // Shutdown also has to take the object that the keeper's OnDestroy created halfway through, so
  // both root lists end up empty.
  EXPECT_THAT(journal, ElementsAre("keeper:Disable", "keeper:Destroy", "late:Create", "late:Enable",
                                   "late:Disable", "late:Destroy"));
  EXPECT_THAT(SceneManager::survivors().roots(), IsEmpty());
  EXPECT_THAT(SceneManager::active().roots(), IsEmpty());
}

struct Card : Component {
  int createdAt = -1;
  Object* face = nullptr;
  bool faceWiredAtCreate = false;
  void OnCreate() override { faceWiredAtCreate = face != nullptr; }
};

TEST_F(LifecycleTest, TemplatesInstantiateUnderAParentAtAPosition) {
  Prefabs::Register("Prefabs/TestCard", [](Object* parent) {
    Object* root = Object::Create("card", parent);
    auto* card = root->AddComponent<Card>();
    // The face is wired after the Card is added, so faceWiredAtCreate holds only if Instantiate
    // delays Create until the builder has set it.
    card->face = Object::Create("face", root);
    return root;
  });
  Object* table = Object::Create("table");
  Card* card = Prefabs::Instantiate<Card>("Prefabs/TestCard", table, {80, -70, 0});
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->faceWiredAtCreate);
  EXPECT_EQ(card->object().parent(), table);
  EXPECT_EQ(card->object().localPosition, (Vec3{80, -70, 0}));

  LogCapture log;
  EXPECT_EQ(Prefabs::Instantiate("Prefabs/Missing", table), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(TypeNameTest, DropsNamespaces) {
  EXPECT_EQ(TypeName<Card>(), "Card");
  EXPECT_EQ(TypeName<Recorder>(), "Recorder");
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryComponent) {
  Object::Create("a")->AddComponent<Recorder>(journal, "a");
  Object* hidden = Object::Create("b");
  hidden->AddComponent<Recorder>(journal, "b");
  hidden->SetActive(false);
  journal.clear();
  backend.Pause();
  backend.ResumeApp();
  Frames(2);
  // Pause and resume wait for the frames to deliver them, the pause ahead of the first Start. The
  // inactive b hears both but gets no Start.
  EXPECT_THAT(journal, ElementsAre("a:Pause", "b:Pause", "a:Start", "a:Resume", "b:Resume"));

  journal.clear();
  backend.SendQuit();
  engine.Run();
  // Quitting sends a Pause before the teardown. The inactive b has already been disabled, so it
  // goes straight to Destroy.
  EXPECT_THAT(journal, ElementsAre("a:Pause", "b:Pause", "a:Disable", "a:Destroy", "b:Destroy"));
}

}  // namespace
}  // namespace engine::test
