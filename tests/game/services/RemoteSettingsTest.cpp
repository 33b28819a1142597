/*
 * Checks the settings store that is read from a JSON file, which must be one flat object whose
 * values are all strings. The tests prepare a fresh temporary folder, begin capturing the log, and
 * only then build the store, so that warnings from its construction are counted. A missing file is
 * silent, while a malformed one gives one warning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../../engine/data/TempFolder.h"
#include "engine/core/Log.h"
#include "platform/desktop/RemoteSettingsFile.h"

namespace {

using platform::RemoteSettingsFile;

// Binary mode keeps the bytes exactly as given, and the temporary stream is closed before the
// function returns.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(RemoteSettingsFile, ReadsEveryKeyOfTheFileAndIsReadyAtOnce) {
  TempFolder folder;
  Write(folder / RemoteSettingsFile::kFileName, R"({"app_opts":"ad_is_open=1;rate_interval=3","ad_provider":"admob=1"})");
  engine::LogCapture log;
  const RemoteSettingsFile settings(folder.path());
  EXPECT_TRUE(settings.Ready());
  EXPECT_EQ(settings.GetString("app_opts"), "ad_is_open=1;rate_interval=3");
  EXPECT_EQ(settings.GetString("ad_provider"), "admob=1");
  // A key the file lacks reads as empty text, without a warning.
  EXPECT_EQ(settings.GetString("ad_opts"), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(RemoteSettingsFile, NoFileIsAnEmptyStoreWithoutAWord) {
  TempFolder folder;
  engine::LogCapture log;
  const RemoteSettingsFile settings(folder.path());
  EXPECT_TRUE(settings.Ready());
  EXPECT_EQ(settings.GetString("app_opts"), "");
  EXPECT_TRUE(log.entries().empty());
}

// Whatever is wrong with the file, the whole of it counts as absent (so ads stay off), and the
// player's log says so once.
TEST(RemoteSettingsFile, AMalformedFileIsAnEmptyStoreLoggedOnce) {
  // One bad value spoils the whole file: in the third case app_opts is a proper string and still
  // reads as empty. A file of no bytes is malformed too, unlike a missing one.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", R"({"app_opts":"ad_is_open=1")"},
      {"an array", R"(["app_opts","ad_is_open=1"])"},
      {"a number among the strings", R"({"app_opts":"ad_is_open=1","ad_opts":1})"},
      {"a nested object", R"({"app_opts":{"ad_is_open":"1"}})"},
      {"empty", ""},
  };
  for (const auto& [name, text] : cases) {
    TempFolder folder;
    Write(folder / RemoteSettingsFile::kFileName, text);
    engine::LogCapture log;
    const RemoteSettingsFile settings(folder.path());
    EXPECT_TRUE(settings.Ready()) << name;
    EXPECT_EQ(settings.GetString("app_opts"), "") << name;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << name;
    EXPECT_TRUE(log.Contains(RemoteSettingsFile::kFileName)) << name;
  }
}

}  // namespace
