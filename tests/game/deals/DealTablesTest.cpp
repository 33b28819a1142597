/*
 * Checks the loading of the daily and the free-game deal tables from files, and the choice of a
 * deal from them. The first two tests write the files they want into a private assets folder, call
 * LoadTables to step a headless engine until the background reads are done, and only then ask for
 * rounds. The last test feeds the shipped files straight to the line reader.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Files.h"
#include "engine/data/PrefsStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/Singleton.h"
#include "table/SolvableData.h"

namespace {

namespace fs = std::filesystem;

// The shipped daily table's lines, for writing tables of chosen sizes.
std::vector<std::string> ShippedDailyLines() {
  // A file that cannot be opened gives an empty list, which the caller's size check turns into a
  // failure.
  std::ifstream in(fs::path(TOLVAREN_SOURCE_DIR) / "assets/StreamingAssets/sd");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// An engine over a data folder of the test's own, so each table can be missing, empty or short.
class DealTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder.
    root_ = fs::temp_directory_path() / ("tolvaren-deal-tables-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "StreamingAssets");
    engine::Files::SetAssetsRoot(root_);
    engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::Size{720, 1280});
    engine_ = std::make_unique<engine::Engine>(*backend_);
    engine::SceneManager::Register(0, [] {});
    engine::SceneManager::Load(0);
  }
  void TearDown() override {
    // The engine goes first, while the backend it was built on still exists. Forgetting the
    // singletons then keeps these tables from reaching the next test.
    engine_->Shutdown();
    engine_.reset();
    platform::Singletons::ForgetAll();
    fs::remove_all(root_);
  }

  void Write(const char* file, const std::string& text) {
    std::ofstream(root_ / "StreamingAssets" / file, std::ios::binary) << text;
  }

  SolvableData& LoadTables() {
    SolvableData& data = *SolvableData::Instance();
    for (int i = 0; i < 5000 && !data.loaded(); ++i) {  // the reads run off the main thread
      backend_->Advance(1.0 / 60);
      engine_->Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // ASSERT_TRUE cannot be used in a function that returns a value, so a timeout is recorded here
    // and the test goes on.
    EXPECT_TRUE(data.loaded());
    return data;
  }

  fs::path root_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  std::unique_ptr<engine::Engine> engine_;
};

// Numbers the cards from 0 to 51: suit value 1 with rank 7 gives 13 + 7 - 1 = 19. No round gives
// an empty list.
std::vector<std::vector<int>> Cards(const std::optional<CardSolvableRound>& round) {
  std::vector<std::vector<int>> out;
  if (!round) return out;
  for (const auto& group : round->cardList) {
    auto& column = out.emplace_back();
    for (const CardSolvableItem& item : group) column.push_back(static_cast<int>(item.suit) * 13 + item.rank - 1);
  }
  return out;
}

TEST_F(DealTablesTest, DaysPastTheTableWrapAroundAndAMissingTableIsReportedOnce) {
  std::vector<std::string> lines = ShippedDailyLines();
  ASSERT_GE(lines.size(), 365u);
  lines.resize(365);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // If this line were kept, the table would have 366 entries and day 366 would not wrap.
  text += "3-1|bad\n";  // line 366
  Write("sd", text);

  engine::LogCapture log;
  SolvableData& data = LoadTables();
  ASSERT_EQ(data.dailyRoundList.size(), 365u);
  EXPECT_TRUE(log.Contains("sd line 366 skipped"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "one line for the missing free-game table";
  EXPECT_TRUE(log.Contains("/ey cannot be read"));

  // The day of the year is itself the index, modulo the table's size: 366 % 365 = 1 and 365 % 365
  // = 0, so the first line serves day 365 and day 1 reads the second.
  EXPECT_EQ(Cards(data.GetDailyRound(366)), Cards(CardSolvableRound::Parse(lines[1])));
  EXPECT_EQ(Cards(data.GetDailyRound(365)), Cards(CardSolvableRound::Parse(lines[0])));
  EXPECT_EQ(Cards(data.GetDailyRound(200)), Cards(CardSolvableRound::Parse(lines[200])));
  EXPECT_FALSE(data.GetRound(0)) << "no free deal from a missing table";
}

TEST_F(DealTablesTest, AnEmptyTableGivesNoDealAndNoDivisionByZero) {
  // One file holds only blank lines and the other no bytes at all. Both exist, yet each is
  // reported as an error.
  Write("sd", "\n\n");
  Write("ey", "");
  engine::LogCapture log;
  SolvableData& data = LoadTables();
  EXPECT_TRUE(data.dailyRoundList.empty());
  EXPECT_TRUE(data.roundList.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("/sd holds no deal"));
  EXPECT_FALSE(data.GetDailyRound(366));
  EXPECT_FALSE(data.GetRound(0));
}

TEST_F(DealTablesTest, EveryShippedLineReads) {
  for (const char* file : {"sd", "ey"}) {
    std::ifstream in(fs::path(TOLVAREN_SOURCE_DIR) / "assets/StreamingAssets" / file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::LogCapture log;
    const auto lines = SolvableData::ReadTable(text, file);
    // An unreadable file would give an empty text, and the lower bound makes that fail.
    EXPECT_GT(lines.size(), 300u) << file;
    EXPECT_EQ(log.entries().size(), 0u) << file << ": " << (log.entries().empty() ? "" : log.entries()[0].text);
  }
}

}  // namespace
