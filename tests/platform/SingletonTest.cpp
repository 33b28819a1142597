/*
 * Checks how a Singleton type finds, creates and refuses its one instance. Instance returns the
 * stored object if there is one, otherwise one already in the scene, and otherwise creates an
 * object that survives scene loads. After that object is destroyed, Instance returns null until
 * Singletons::ForgetAll is called. The captured log tells these paths apart, since each but the
 * first writes a line.
 */
#include "platform/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessBackend.h"

namespace platform {
namespace {

using engine::LogCapture;

// Each test uses its own manager type, because a type's quitting flag lasts for the run.
template <int N>
class Probe : public Singleton<Probe<N>> {
 public:
  // Belongs to the instance, so it shows that OnCreate ran once for this very object.
  int createdRuns = 0;

 protected:
  void OnCreate() override { ++createdRuns; }
};

class CreatedProbe : public Singleton<CreatedProbe> {
 public:
  // Shared by the whole type, so a second object created by mistake would be counted too.
  static inline int creations = 0;

 protected:
  void OnCreate() override { ++creations; }
};
class FoundProbe : public Singleton<FoundProbe> {};
class TwinProbe : public Singleton<TwinProbe> {};
class QuitProbe : public Singleton<QuitProbe> {};

class SingletonTest : public ::testing::Test {
 protected:
  // Must stay above the engine, which is built from it: members are constructed in the order they
  // are declared and destroyed in reverse.
  engine::HeadlessBackend backend;
  engine::Engine engine{backend};
};

TEST_F(SingletonTest, FirstAccessCreatesASurvivorAndRunsItsCreation) {
  LogCapture log;
  CreatedProbe* probe = CreatedProbe::Instance();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(CreatedProbe::creations, 1) << "creation work runs inside the first access";
  EXPECT_EQ(probe->object().name(), "(singleton) CreatedProbe");
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.entries()[0].text.starts_with("[Singleton] An instance of "));

  // Surviving objects are kept in a scene of their own, and the new object must be one of its
  // roots before any load takes place.
  auto& survivors = engine::SceneManager::survivors().roots();
  EXPECT_NE(std::find(survivors.begin(), survivors.end(), &probe->object()), survivors.end());

  engine::SceneManager::Register(0, [] {});
  engine::SceneManager::Load(0);
  EXPECT_EQ(CreatedProbe::Instance(), probe) << "it survives a scene load";
  EXPECT_FALSE(probe->object().destroyed());
  EXPECT_EQ(CreatedProbe::creations, 1);
  EXPECT_EQ(log.entries().size(), 1u) << "a stored instance is returned quietly";
}

TEST_F(SingletonTest, UsesAnInstanceAlreadyInTheScene) {
  auto* placed = engine::Object::Create("Placed")->AddComponent<FoundProbe>();
  // Capture starts after the object is placed, so the single entry comes from the access itself.
  LogCapture log;
  EXPECT_EQ(FoundProbe::Instance(), placed);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].text, "[Singleton] Using instance already created: Placed");
}

TEST_F(SingletonTest, TwoInstancesInTheSceneAreReported) {
  auto* first = engine::Object::Create("First")->AddComponent<TwinProbe>();
  engine::Object::Create("Second")->AddComponent<TwinProbe>();
  LogCapture log;
  // Two instances do not stop the access: the first one is returned and the trouble is only
  // logged.
  EXPECT_EQ(TwinProbe::Instance(), first);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].text,
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopenning the scene might fix it.");
}

TEST_F(SingletonTest, DestroyedTypeIsNotCreatedAgain) {
  QuitProbe* probe = QuitProbe::Instance();
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(QuitProbe::quitting());
  engine::Object::Destroy(&probe->object());
  // The flag is checked only after a step has followed Destroy.
  engine.Step(1.0 / 60);
  EXPECT_TRUE(QuitProbe::quitting());

  LogCapture log;
  EXPECT_EQ(QuitProbe::Instance(), nullptr);
  // A second request shows that each refusal logs its own line, hence the two entries.
  EXPECT_EQ(QuitProbe::Instance(), nullptr);
  ASSERT_EQ(log.entries().size(), 2u);
  EXPECT_EQ(log.entries()[0].text,
            "[Singleton] Instance 'QuitProbe' already destroyed on application quit. Won't "
            "create again - returning null.");
  // A null result would not rule out that an object had been made, so the scene is searched as
  // well.
  EXPECT_TRUE(engine::SceneManager::FindAll<QuitProbe>(true).empty());

  Singletons::ForgetAll();
  EXPECT_FALSE(QuitProbe::quitting());
  EXPECT_NE(QuitProbe::Instance(), nullptr) << "a test may start over after ForgetAll";
}

TEST_F(SingletonTest, TypesAreIndependent) {
  // Two arguments of one template make two separate types, so destroying the first instance must
  // leave the second type free to create its own.
  Probe<1>* one = Probe<1>::Instance();
  engine::Object::Destroy(&one->object());
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Probe<1>::quitting());
  EXPECT_FALSE(Probe<2>::quitting());
  Probe<2>* two = Probe<2>::Instance();
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->createdRuns, 1);
}

}  // namespace
}  // namespace platform
