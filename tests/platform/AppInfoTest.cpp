/*
 * Checks the facts AppInfo reports: names and platform exactly, the version only by its shape of
 * three numbers, and the machine's details only for not being empty.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/AppInfo.h"

namespace {

TEST(AppInfo, GivesTheBuildsFactsAndTheMachines) {
  const platform::AppInfo& app = platform::AppInfo::Get();
  EXPECT_EQ(app.productName, "Solitaire Tolvaren");
  EXPECT_EQ(app.packageId, "net.tolvaren.solitaire");
  EXPECT_TRUE(std::regex_match(app.version, std::regex(R"(\d+\.\d+\.\d+)"))) << app.version;
  EXPECT_EQ(app.platform, platform::RuntimePlatform::Desktop);
  EXPECT_FALSE(app.deviceModel.empty());
  EXPECT_FALSE(app.systemVersion.empty());
}

}  // namespace
