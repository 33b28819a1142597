/*
 * Checks the message bus that carries typed arguments from a sender to the listeners of a name.
 * Messenger is used through static functions and its listeners can outlive a test, so the tests
 * use separate names and clear away what they add, by id or by a cleanup. The last test covers
 * MessengerHelper, the scene object that ties that cleanup to its own disabling.
 */
#include "platform/Messenger.h"

#include <gtest/gtest.h>

#include "engine/core/Date.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/MessageDefine.h"
#include "platform/MessengerHelper.h"

namespace platform {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(Messenger, ListenersWithNoneOneOrTwoArguments) {
  int none = 0;
  std::vector<int> ints;
  std::vector<std::pair<engine::Date, bool>> crowns;
  int a = Messenger::AddListener<>("Test0", [&] { ++none; });
  int b = Messenger::AddListener<int>("Test1", [&](int days) { ints.push_back(days); });
  int c = Messenger::AddListener<engine::Date, bool>(
      "Test2", [&](engine::Date date, bool top) { crowns.push_back({date, top}); });

  // Broadcast takes the argument types from the values passed, so they must be the very types the
  // listener was added with. A name nobody listens to is no error.
  Messenger::Broadcast("Test0");
  Messenger::Broadcast("Test1", 20);
  Messenger::Broadcast("Test2", engine::Date{2024, 3, 5}, true);
  Messenger::Broadcast("NobodyListens", 1);

  EXPECT_EQ(none, 1);
  EXPECT_EQ(ints, std::vector<int>{20});
  ASSERT_EQ(crowns.size(), 1u);
  EXPECT_EQ(crowns[0].first, (engine::Date{2024, 3, 5}));
  EXPECT_TRUE(crowns[0].second);

  // The id only serves together with the name it was added under, so both are given.
  Messenger::RemoveListener("Test0", a);
  Messenger::RemoveListener("Test1", b);
  Messenger::RemoveListener("Test2", c);
  Messenger::Broadcast("Test0");
  EXPECT_EQ(none, 1);
  EXPECT_EQ(Messenger::ListenerCount("Test0"), 0);
}

TEST(Messenger, ListenersAreCalledInTheOrderAdded) {
  std::string order;
  int a = Messenger::AddListener<bool>("TestOrder", [&](bool) { order += 'a'; });
  int b = Messenger::AddListener<bool>("TestOrder", [&](bool) { order += 'b'; });
  Messenger::Broadcast("TestOrder", true);
  EXPECT_EQ(order, "ab");
  Messenger::RemoveListener("TestOrder", a);
  Messenger::RemoveListener("TestOrder", b);
}

// The first listener settles the argument types for a name. A bool would convert to int in plain
// C++, but here it is refused, and a refused listener gets id 0.
TEST(Messenger, MismatchedArgumentsAreRefused) {
  int calls = 0;
  int id = Messenger::AddListener<int>("TestTyped", [&](int) { ++calls; });
  LogCapture log;
  EXPECT_EQ(Messenger::AddListener<bool>("TestTyped", [&](bool) { ++calls; }), 0);
  Messenger::Broadcast("TestTyped", true);
  Messenger::Broadcast("TestTyped");
  EXPECT_EQ(calls, 0);
  // One error each for the refused listener, the broadcast with a bool and the broadcast without
  // arguments. The matching broadcast below still gets through.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  Messenger::Broadcast("TestTyped", 3);
  EXPECT_EQ(calls, 1);
  Messenger::RemoveListener("TestTyped", id);
}

TEST(Messenger, ListenerRemovedDuringBroadcastIsNotCalled) {
  int second = 0;
  int secondId = 0;
  int firstId = Messenger::AddListener<>("TestRemove", [&] {
    // The id is captured by reference because it is assigned only after this listener is added. By
    // the time of the broadcast it names the second listener, which is still waiting for its turn.
    Messenger::RemoveListener("TestRemove", secondId);
  });
  secondId = Messenger::AddListener<>("TestRemove", [&] { ++second; });
  Messenger::Broadcast("TestRemove");
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Messenger::ListenerCount("TestRemove"), 1);
  Messenger::RemoveListener("TestRemove", firstId);
}

TEST(Messenger, CleanupKeepsOnlyPermanentListeners) {
  int permanent = 0, passing = 0;
  int keep = Messenger::AddListener<>(MessageDefine::ShowFinishRateMessage, [&] { ++permanent; },
                                      Messenger::Lifetime::Permanent);
  // This has the same name as the permanent listener but the default lifetime, which shows that
  // Cleanup decides by listener and not by name.
  Messenger::AddListener<>(MessageDefine::ShowFinishRateMessage, [&] { ++passing; });
  Messenger::AddListener<bool>(MessageDefine::ShowTableMessage, [&](bool) { ++passing; });

  Messenger::Cleanup();
  Messenger::Broadcast(MessageDefine::ShowFinishRateMessage);
  Messenger::Broadcast(MessageDefine::ShowTableMessage, true);
  EXPECT_EQ(permanent, 1);
  EXPECT_EQ(passing, 0);
  EXPECT_EQ(Messenger::ListenerCount(MessageDefine::ShowTableMessage), 0);
  // Cleanup leaves this listener in place, so it has to go by id. Otherwise it would keep a
  // reference to a local of a finished test.
  Messenger::RemoveListener(MessageDefine::ShowFinishRateMessage, keep);
}

TEST(MessengerHelper, SurvivesSceneLoadsAndCleansUpWhenDisabled) {
  engine::HeadlessBackend backend;
  engine::Engine engine(backend);
  MessengerHelper* helper = MessengerHelper::Ensure();
  EXPECT_EQ(MessengerHelper::Ensure(), helper);
  EXPECT_EQ(helper->object().name(), "MessengerHelper");

  int calls = 0;
  Messenger::AddListener<int>("TestHelper", [&](int) { ++calls; });
  // An empty scene is enough here: the load must neither destroy the helper nor drop the listener.
  engine::SceneManager::Register(1, [] {});
  engine::SceneManager::Load(1);
  EXPECT_FALSE(helper->object().destroyed());
  Messenger::Broadcast("TestHelper", 1);
  EXPECT_EQ(calls, 1) << "a scene load alone does not clean up";

  // Disabling the helper is what runs the cleanup, so the listener is gone without having been
  // removed by id.
  helper->SetEnabled(false);
  Messenger::Broadcast("TestHelper", 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Messenger::ListenerCount("TestHelper"), 0);
}

}  // namespace
}  // namespace platform
