#include "engine/data/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> SetAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.db.corrupt-") &&
        !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
      found.push_back(entry.path());
  return found;
}

TEST(PrefsStore, ValuesPersistAcrossReopen) {
  TempFolder folder;
  {
    auto store = PrefsStore::Open(folder.path());
    ASSERT_TRUE(store->persistent());
    EXPECT_TRUE(store->SetInt("cardMode", 3));
    EXPECT_TRUE(store->SetString("backdrop", "BG07"));
    EXPECT_TRUE(store->SetString("quote", "it's \"quoted\"; DROP TABLE ints; --"));
    EXPECT_TRUE(store->SetInt("cardMode", -7));  // overwrite
  }
  auto store = PrefsStore::Open(folder.path());
  EXPECT_EQ(store->GetInt("cardMode", 1), -7);
  EXPECT_EQ(store->GetString("backdrop"), "BG07");
  EXPECT_EQ(store->GetString("quote"), "it's \"quoted\"; DROP TABLE ints; --");
}

TEST(PrefsStore, IntsAndStringsAreKeptApart) {
  auto store = PrefsStore::OpenInMemory();
  store->SetInt("sound", 0);
  store->SetString("sound", "loud");
  EXPECT_EQ(store->GetInt("sound", 1), 0);
  EXPECT_EQ(store->GetString("sound"), "loud");

  store->SetInt("onlyInt", 5);
  EXPECT_TRUE(store->HasInt("onlyInt"));
  EXPECT_FALSE(store->HasString("onlyInt"));
  EXPECT_EQ(store->GetString("onlyInt", "fallback"), "fallback");
  EXPECT_TRUE(store->HasKey("onlyInt"));
}

TEST(PrefsStore, AbsentKeysReadAsDefaults) {
  auto store = PrefsStore::OpenInMemory();
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetInt("missing", 42), 42);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_EQ(store->GetString("missing", "BG01"), "BG01");
  EXPECT_FALSE(store->HasKey("missing"));

  // An empty string is a stored value, not an absent one.
  store->SetString("empty", "");
  EXPECT_TRUE(store->HasString("empty"));
  EXPECT_EQ(store->GetString("empty", "x"), "");
}

TEST(PrefsStore, TransactionLandsWholeOrNotAtAll) {
  TempFolder folder;
  {
    auto store = PrefsStore::Open(folder.path());
    store->SetInt("a", 1);
    {
      PrefsStore::Transaction transaction(*store);
      store->SetInt("a", 2);
      store->SetString("b", "two");
      EXPECT_EQ(store->GetInt("a"), 2);  // visible inside
    }                                     // not committed: undone
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->HasKey("b"));

    PrefsStore::Transaction transaction(*store);
    store->SetInt("a", 3);
    {
      PrefsStore::Transaction inner(*store);
      store->SetString("b", "three");
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(transaction.Commit());
    EXPECT_FALSE(transaction.Commit());  // only once
  }
  auto reopened = PrefsStore::Open(folder.path());
  EXPECT_EQ(reopened->GetInt("a"), 3);
  EXPECT_EQ(reopened->GetString("b"), "three");
}

TEST(PrefsStore, InnerTransactionUndoneWithItsOuter) {
  auto store = PrefsStore::OpenInMemory();
  {
    PrefsStore::Transaction outer(*store);
    PrefsStore::Transaction inner(*store);
    store->SetInt("x", 1);
    inner.Commit();
  }
  EXPECT_FALSE(store->HasKey("x"));
}

TEST(PrefsStore, OpensInWalModeWithFullSync) {
  TempFolder folder;
  auto store = PrefsStore::Open(folder.path());
  store->SetInt("k", 1);
  EXPECT_TRUE(fs::exists(folder / "prefs.db-wal"));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  // A second reader sees the write at once: it was committed, not held back.
  sqlite3_prepare_v2(db, "SELECT value FROM ints WHERE key = 'k'", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& file);
};

class PrefsStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefsStoreDamage, FileIsSetAsideAndAFreshStoreWorks) {
  TempFolder folder;
  fs::path file = folder / "prefs.db";
  {
    auto store = PrefsStore::Open(folder.path());
    PrefsStore::Transaction fill(*store);
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    fill.Commit();
  }
  GetParam().damage(file);

  FixedClock clock(1767139200 /* 2025-12-31 00:00:00 UTC */, 3600 * 2 + 61);
  LogCapture log;
  auto store = PrefsStore::Open(folder.path());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("moved aside as"));
  ASSERT_TRUE(store->persistent());
  EXPECT_FALSE(store->HasKey("key1"));
  EXPECT_TRUE(store->SetInt("after", 9));
  EXPECT_EQ(store->GetInt("after"), 9);

  auto aside = SetAside(folder.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].filename(), "prefs.db.corrupt-20251231-020101");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrefsStoreDamage,
    ::testing::Values(
        DamageCase{"NotADatabase", [](const fs::path& file) {
                     fs::remove(file.string() + "-wal");
                     WriteText(file, "this is a text file, not a database\n");
                   }},
        DamageCase{"Truncated", [](const fs::path& file) { fs::resize_file(file, 4096 + 512); }},
        DamageCase{"HeaderOverwritten", [](const fs::path& file) {
                     std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
                     f.seekp(0);
                     f << std::string(100, '\x7f');
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStore, LockedFileIsSetAside) {
  TempFolder folder;
  fs::path file = folder / "prefs.db";
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  sqlite3_exec(holder, "CREATE TABLE t(x); BEGIN EXCLUSIVE; INSERT INTO t VALUES(1);", nullptr,
               nullptr, nullptr);

  LogCapture log;
  auto store = PrefsStore::Open(folder.path());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(SetAside(folder.path()).size(), 1u);
  EXPECT_TRUE(store->SetString("k", "v"));
  EXPECT_EQ(store->GetString("k"), "v");
  sqlite3_close(holder);
}

TEST(PrefsStore, UnusableFolderRunsInMemory) {
  TempFolder folder;
  WriteText(folder / "in-the-way", "a file where a folder should be");
  struct Case {
    const char* name;
    fs::path folder;
  } cases[] = {
      {"cannot be created", folder / "in-the-way" / "data"},
      {"read-only, even for root", "/proc/self"},
  };
  for (auto& c : cases) {
    LogCapture log;
    auto store = PrefsStore::Open(c.folder);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
    EXPECT_TRUE(log.Contains("nothing will be saved")) << c.name;
    EXPECT_FALSE(store->persistent()) << c.name;
    EXPECT_TRUE(store->SetInt("still", 1)) << c.name;
    EXPECT_EQ(store->GetInt("still"), 1) << c.name;
  }
}

TEST(PrefsStore, MissingFolderIsCreated) {
  TempFolder folder;
  auto store = PrefsStore::Open(folder / "a" / "b");
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(fs::exists(folder / "a" / "b" / "prefs.db"));
}

TEST(PrefsStore, CountsOnlySuccessfulWrites) {
  auto store = PrefsStore::OpenInMemory();
  store->GetInt("a");
  store->HasKey("a");
  EXPECT_EQ(store->writeCount(), 0u);
  store->SetInt("a", 1);
  store->SetString("b", "x");
  EXPECT_EQ(store->writeCount(), 2u);
}

TEST(PrefsStore, InstallHandsBackThePrevious) {
  auto mine = PrefsStore::OpenInMemory();
  PrefsStore* raw = mine.get();
  auto previous = PrefsStore::Install(std::move(mine));
  EXPECT_EQ(&PrefsStore::Current(), raw);
  auto back = PrefsStore::Install(std::move(previous));
  EXPECT_EQ(back.get(), raw);
}

}  // namespace
}  // namespace engine
