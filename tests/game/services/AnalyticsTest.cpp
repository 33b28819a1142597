/*
 * Checks which Java calls UmengAnalytics makes, by installing a recorder in place of the Android
 * bridge and comparing the recorded texts. Init looks up the agent class and starts the SDK; only
 * after that do pauses, resumes and level or event reports produce calls. The recorder keeps
 * collecting until it is cleared, so tests clear it after Init to see later calls alone.
 */
#include <gmock/gmock.h>

#include "platform/desktop/BridgeRecorder.h"
#include "services/UmengAnalytics.h"
#include "support/HeadlessGame.h"
#include "support/Installing.h"

namespace {

using ::testing::ElementsAre;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }

  HeadlessGame game;
  platform::BridgeRecorder bridge;
  // Installs the recorder while the fixture is being built, so it is already there when SetUp
  // starts the game. It is declared after `bridge` and therefore destroyed before it.
  Installing<platform::AndroidBridge> installed{&bridge};
};

TEST_F(AnalyticsTest, InitStartsTheSdkInItsGameScenarioAndReportsTheFirstResume) {
  UmengAnalytics& analytics = *UmengAnalytics::Instance();
  analytics.Init();
  // ElementsAre requires this exact order and no further calls. The scenario type has to be set
  // before the agent's init, and the closing onResume comes from Init itself, with no resume from
  // the backend.
  EXPECT_THAT(bridge.calls(),
              ElementsAre("CurrentActivity", "Call currentActivity.getApplicationContext()",
                          "Call currentActivity.getApplicationContext().getResources()",
                          "GetClass com.umeng.analytics.MobclickAgent$EScenarioType",
                          "GetStatic com.umeng.analytics.MobclickAgent$EScenarioType.E_UM_GAME",
                          "GetClass com.umeng.analytics.game.UMGameAgent",
                          "CallStatic com.umeng.analytics.game.UMGameAgent.setScenarioType(currentActivity, "
                          "com.umeng.analytics.MobclickAgent$EScenarioType.E_UM_GAME)",
                          "CallStatic com.umeng.analytics.game.UMGameAgent.init(currentActivity)",
                          "GetClass com.umeng.commonsdk.UMConfigure",
                          "CallStatic com.umeng.commonsdk.UMConfigure.init(currentActivity, 1, \"\")",
                          "CallStatic com.umeng.analytics.game.UMGameAgent.onResume(currentActivity)"));
  // Without this the second Init could not be told apart from the calls of the first.
  bridge.Clear();
  analytics.Init();
  EXPECT_TRUE(bridge.calls().empty()) << "the SDK is started once";
}

// Before Init the agent class is absent, so nothing is reported; after it, every pause and
// resume of the application reaches the agent, and so do the level and event reports.
TEST_F(AnalyticsTest, PausesResumesAndReportsReachTheAgentOnlyAfterInit) {
  UmengAnalytics& analytics = *UmengAnalytics::Instance();
  // A pause and a level report are both tried before Init, covering the application's own events
  // as well as direct calls.
  game.backend.Pause();
  game.Step();
  analytics.StartLevel("1");
  EXPECT_TRUE(bridge.calls().empty());

  analytics.Init();
  bridge.Clear();
  game.backend.Pause();
  game.Step();
  game.backend.ResumeApp();
  game.Step();
  analytics.StartLevel("daily");
  analytics.FinishLevel("daily");
  analytics.FailLevel("free");
  // Unlike the level reports, an event passes the activity as its first argument.
  analytics.OnEvent("deal", "draw3");
  const std::string agent = "CallStatic com.umeng.analytics.game.UMGameAgent.";
  EXPECT_THAT(bridge.calls(),
              ElementsAre(agent + "onPause(currentActivity)", agent + "onResume(currentActivity)",
                          agent + "startLevel(\"daily\")", agent + "finishLevel(\"daily\")",
                          agent + "failLevel(\"free\")", agent + "onEvent(currentActivity, \"deal\", \"draw3\")"));
}

TEST_F(AnalyticsTest, WithoutABridgeNothingIsAskedOrKept) {
  // Takes the recorder out before Init runs, so that Init finds no bridge at all.
  platform::AndroidBridge::Install(nullptr);
  UmengAnalytics& analytics = *UmengAnalytics::Instance();
  analytics.Init();
  // Calls the handler directly while the class and activity are null; it must return without using
  // them.
  analytics.OnPause();
  EXPECT_EQ(analytics.umengClass, nullptr);
  EXPECT_EQ(analytics.activity, nullptr);
  EXPECT_TRUE(bridge.calls().empty());
}

}  // namespace
