/*
 * Checks how remote settings text becomes the typed fields of AdConfig. The first tests feed the
 * option parser and its typed reads directly. The others write a settings file into a temporary
 * folder, install a reader for it and call Init, then look at the fields and the log. Init reads
 * only once per running game, so a test that wants a second reading must stop and start the game
 * in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../../engine/data/TempFolder.h"
#include "engine/core/Log.h"
#include "platform/desktop/RemoteSettingsFile.h"
#include "services/AdConfig.h"
#include "support/HeadlessGame.h"
#include "support/Installing.h"

namespace {

using Entries = std::vector<OptionMap::Entry>;

// Copies the entries in their own order, so a comparison also catches a wrong place and not just a
// wrong value.
Entries EntriesOf(const OptionMap& opts) { return {opts.begin(), opts.end()}; }

TEST(AdConfigOptions, ParserParams2Dict) {
  const struct {
    const char* text;
    Entries expected;
  } cases[] = {
      {"", {}},
      {"ad_is_open=1;rate_interval=3", {{"ad_is_open", "1"}, {"rate_interval", "3"}}},
      {"x=a=b", {{"x", "a=b"}}},                               // later "=" stay in the value
      {"=5;x5;y=1", {{"y", "1"}}},                             // no name, no "=": skipped
      {"a=1;b=2;a=3", {{"a", "3"}, {"b", "2"}}},               // the later value, the earlier place
      {" a = 1 ;b=", {{" a ", " 1 "}, {"b", ""}}},             // nothing trimmed; an empty value stays
      {";;a=1;", {{"a", "1"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(EntriesOf(AdConfig::ParserParams2Dict(c.text)), c.expected) << c.text;
}

// The default 7 appears nowhere in the text, so a 7 can only come from the fallback. Spaces around
// a number are accepted even though the parser keeps them, but "4x" is refused as a whole and not
// read as 4.
TEST(AdConfigOptions, TypedReadsFallBackToTheDefault) {
  const OptionMap opts = AdConfig::ParserParams2Dict("n= 42 ;bad=4x;neg=-3;s=text;empty=");
  const struct {
    const char* name;
    int expected;
  } ints[] = {{"n", 42}, {"bad", 7}, {"neg", -3}, {"s", 7}, {"empty", 7}, {"missing", 7}};
  for (const auto& c : ints) EXPECT_EQ(AdConfig::GetOptAsInt(opts, c.name, 7), c.expected) << c.name;
  EXPECT_EQ(AdConfig::GetOptAsString(opts, "s", "d"), "text");
  // An option that is present but empty counts as a value for a string read, while the integer
  // read above treats it as unreadable and returns the default.
  EXPECT_EQ(AdConfig::GetOptAsString(opts, "empty", "d"), "");
  EXPECT_EQ(AdConfig::GetOptAsString(opts, "missing", "d"), "d");
}

// The game with a remote settings file in the player's folder, read the way start-up reads it.
class AdConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }

  // `json`: the file's text; none for no file.
  AdConfig& Read(std::optional<std::string> json) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the reader below is built on the folder.
    if (json) std::ofstream(folder / platform::RemoteSettingsFile::kFileName) << *json;
    // On a second call emplace destroys the earlier reader and builds the new one in the same
    // place. The Install on the next line has to follow before anything reads settings again.
    settings.emplace(folder.path());
    platform::RemoteSettings::Install(&*settings);
    AdConfig& config = *AdConfig::Instance();
    config.Init();
    return config;
  }

  HeadlessGame game;
  TempFolder folder;
  // Members are destroyed in reverse order, so `installed` goes first, then the reader, then the
  // folder the reader was built on.
  std::optional<platform::RemoteSettingsFile> settings;
  Installing<platform::RemoteSettings> installed{nullptr};
};

TEST_F(AdConfigTest, ReadsEveryTypedFieldAtOnce) {
  // "other=0" is a provider switched off and must be missing from the list, while the remaining
  // two keep their order in the text. The redirect address has an "=" of its own, which survives
  // because an option is split at its first one.
  AdConfig& config = Read(R"({
    "ad_provider": "engads=1;admob=1;other=0",
    "app_opts": "ad_is_open=1;recommend_is_open=1;ad_after_rate=1;rate_interval=4;force_redirect=1;redirect_url=market://details?id=a.b;resume_ad=2",
    "ad_opts": "banner_on=1;interstitial_on=1;video_on=1",
    "interstitial_opts_extra": "interval=5"})");
  ASSERT_TRUE(config.ready);
  EXPECT_EQ(config.providers, (std::vector<std::string>{"engads", "admob"}));
  EXPECT_TRUE(config.adIsOpen);
  EXPECT_TRUE(config.recommendIsOpen);
  EXPECT_TRUE(config.adAfterRate);
  EXPECT_EQ(config.rateInterval, 4);
  EXPECT_TRUE(config.forceRedirect);
  EXPECT_EQ(config.redirectUrl, "market://details?id=a.b");
  EXPECT_EQ(config.adResume, 2);
  EXPECT_TRUE(config.showBanner);
  EXPECT_TRUE(config.showInterstitial);
  EXPECT_TRUE(config.showRewardedVideo);
  EXPECT_EQ(config.showInterstitialInterval, 5);
  EXPECT_EQ(config.bannerPosition, AdBannerPosition::Bottom);
  EXPECT_EQ(config.GetOpts("ad_opts").size(), 3u);
}

// Flags are on only at exactly 1, a provider only when its value reads as a number not 0, and
// without "interval" no interstitial is ever due (the built-in 3 does not survive a reading).
TEST_F(AdConfigTest, OnlyExactValuesTurnThingsOn) {
  // The value 2 shows the difference between the two rules: engads=2 counts as a provider, yet
  // ad_is_open=2 is off. A rate_interval that is no number reads as 0.
  AdConfig& config = Read(R"({
    "ad_provider": "admob=0;engads=2;x=y",
    "app_opts": "ad_is_open=2;recommend_is_open=01;ad_after_rate=yes;rate_interval=x",
    "ad_opts": "banner_on=1;interstitial_on=-1",
    "interstitial_opts_extra": "other=4"})");
  ASSERT_TRUE(config.ready);
  EXPECT_EQ(config.providers, std::vector<std::string>{"engads"});
  EXPECT_FALSE(config.adIsOpen) << "ad_is_open=2 leaves ads off";
  EXPECT_TRUE(config.recommendIsOpen) << "01 reads as the number 1";
  EXPECT_FALSE(config.adAfterRate);
  EXPECT_EQ(config.rateInterval, 0);
  EXPECT_TRUE(config.showBanner);
  EXPECT_FALSE(config.showInterstitial);
  EXPECT_EQ(config.showInterstitialInterval, 0);
}

// No file, or one that does not read: everything at its default, ads off, nothing configured.
TEST_F(AdConfigTest, AnEmptyServiceLeavesAdsOff) {
  // In the second file app_opts is fine and only ad_opts has the wrong type. The whole file is
  // refused for it, so ads stay off despite ad_is_open=1.
  for (const std::optional<std::string>& file :
       {std::optional<std::string>{}, std::optional<std::string>{R"({"app_opts":"ad_is_open=1","ad_opts":1})"}}) {
    engine::LogCapture log;
    AdConfig& config = Read(file);
    // Ready means the reading is over, not that it found anything.
    ASSERT_TRUE(config.ready);
    EXPECT_FALSE(config.adIsOpen);
    EXPECT_TRUE(config.providers.empty());
    EXPECT_EQ(config.showInterstitialInterval, 0);
    EXPECT_FALSE(config.recommendIsOpen);
    // A missing file is a normal state and stays silent; a file that does not read gives exactly
    // one warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), file ? 1 : 0);
    // Starts the game anew so that the next round's Init reads again instead of keeping this
    // round's result.
    game.Stop();
    game.Start();
  }
}

TEST_F(AdConfigTest, EveryLookupIsLogged) {
  // Must exist before Read, because the lines looked for are written during Init.
  engine::LogCapture log;
  AdConfig& config = Read(R"({"app_opts":"ad_is_open=1"})");
  EXPECT_TRUE(log.Contains("GetValue key = app_opts, value = ad_is_open=1, ready = True"));
  // A key that is not in the file is logged too, with an empty value.
  EXPECT_TRUE(log.Contains("GetValue key = ad_opts, value = , ready = True"));
  EXPECT_TRUE(log.Contains("app_opts count: 1"));
  config.Init();
  // The capture spans both calls of Init, so a count of 1 means the second one returned before
  // starting a reading.
  EXPECT_EQ(std::count_if(log.entries().begin(), log.entries().end(),
                          [](const auto& e) { return e.text == "AdConfig OnInit Start."; }),
            1)
      << "a second Init reads nothing again";
}

}  // namespace
