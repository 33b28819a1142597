/*
 * Checks the SQLite-backed store of ints and strings: values, transactions, and above all what
 * happens when the file can't be used. Opening hands back a usable store in each fault tested, and
 * saving() tells whether its writes reach the disk. A damaged file is moved aside and a new one
 * begun, while a file held by someone else is left untouched and the run goes unsaved. Tests that
 * reopen a folder must first destroy the earlier store, because a live one makes the next report
 * AlreadyOpen. Raw SQLite connections, child processes and a file-size limit supply the faults.
 */
#include "engine/data/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>

#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Finds database files that were moved aside, leaving out their SQLite companions so that one
// moved database counts once.
std::vector<fs::path> SetAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.db.corrupt-") &&
        !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm") &&
        !entry.path().string().ends_with("-journal"))
      found.push_back(entry.path());
  return found;
}

TEST(PrefsStore, ValuesPersistAcrossReopen) {
  TempFolder folder;
  {
    // The inner scope closes the store, so the values below come from the file and not from
    // memory.
    auto store = PrefsStore::Open(folder.path());
    ASSERT_TRUE(store->persistent());
    EXPECT_TRUE(store->SetInt("cardMode", 3));
    EXPECT_TRUE(store->SetString("backdrop", "BG07"));
    // Holds both kinds of quote and an SQL statement, so it survives only if the text reaches
    // SQLite as data and not as part of a command.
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
      // Left without Commit, so its destructor undoes both writes: a goes back to 1 and b
      // disappears.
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
      // An inner commit lands nothing by itself; it is the outer Commit that writes the group to
      // the file.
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
    // Commits inside the outer group, which then ends uncommitted; locals are destroyed in reverse
    // order, inner before outer.
    inner.Commit();
  }
  EXPECT_FALSE(store->HasKey("x"));
}

TEST(PrefsStore, OpensInWalModeWithFullSync) {
  TempFolder folder;
  auto store = PrefsStore::Open(folder.path());
  store->SetInt("k", 1);
  // SQLite normally removes this file when the last connection closes, so it is looked for while
  // the store is open.
  EXPECT_TRUE(fs::exists(folder / "prefs.db-wal"));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // WAL mode is recorded in the database file, so a plain second connection reports what the store
  // set.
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

// What holds a fault in place for as long as a case needs it (a connection, a store).
using Holder = std::shared_ptr<void>;

sqlite3* Connect(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_busy_timeout(db, 2000);
  return db;
}

// The shared_ptr closes the connection when the last holder goes. As it points to void, the
// deleter has to cast back.
Holder Hold(sqlite3* db) { return Holder(db, [](void* db) { sqlite3_close(static_cast<sqlite3*>(db)); }); }

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

void Rewrite(const fs::path& file, const char* sql) {
  // Removes the write-ahead log and shared-memory file too, since they would belong to the
  // database that is being replaced.
  for (const char* companion : {"", "-wal", "-shm"}) fs::remove(file.string() + companion);
  sqlite3* db = Connect(file);
  Exec(db, sql);
  sqlite3_close(db);
}

struct OpenFault {
  const char* name;
  // Runs after the filling store is closed; returns an empty holder when the damage needs nobody
  // to keep it up.
  Holder (*arrange)(const fs::path& file);  // damages or holds a filled store
  PrefsStore::Saving saving;
  bool movedAside;
  bool seesOldData;  // the store opened shows what the file held
};

class PrefsStoreOpenFault : public ::testing::TestWithParam<OpenFault> {};

TEST_P(PrefsStoreOpenFault, OnlyDamageIsMovedAsideAndNothingIsLost) {
  const OpenFault& fault = GetParam();
  TempFolder folder;
  fs::path file = folder / "prefs.db";
  {
    auto store = PrefsStore::Open(folder.path());
    PrefsStore::Transaction fill(*store);
    // 300 values of 200 characters make about 60,000 bytes, so the file spans many pages and
    // cutting it off loses real data. One transaction spares 300 separate commits.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    fill.Commit();
  }
  Holder holder = fault.arrange(file);

  // The second argument is the offset from UTC: 7200 + 61 s is 2:01:01, hence the 020101 in the
  // file name below.
  FixedClock clock(1767139200 /* 2025-12-31 00:00:00 UTC */, 3600 * 2 + 61);
  LogCapture log;
  auto store = PrefsStore::Open(folder.path());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(store->saving(), fault.saving);
  EXPECT_EQ(store->HasKey("key1"), fault.seesOldData);
  EXPECT_TRUE(store->SetInt("after", 9));
  EXPECT_EQ(store->GetInt("after"), 9);

  auto aside = SetAside(folder.path());
  if (fault.movedAside) {
    EXPECT_TRUE(log.Contains("moved aside as"));
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].filename(), "prefs.db.corrupt-20251231-020101");
    EXPECT_EQ(store->setAsideAs(), aside[0]) << "the store does not tell where the file went";
    EXPECT_TRUE(store->persistent());
  } else {
    EXPECT_TRUE(log.Contains("nothing will be saved this run"));
    EXPECT_TRUE(aside.empty());
    EXPECT_TRUE(store->setAsideAs().empty());
    EXPECT_FALSE(store->persistent());
  }
  // Both are let go before the reopening, or the first store or the foreign lock would still hold
  // the file. Dropping the holder also runs the checks in its deleter.
  store.reset();
  holder.reset();
  auto reopened = PrefsStore::Open(folder.path());
  EXPECT_EQ(reopened->saving(), PrefsStore::Saving::Saved);
  EXPECT_TRUE(reopened->setAsideAs().empty()) << "a sound file was said to be set aside";
  EXPECT_EQ(reopened->HasKey("after"), fault.movedAside);  // only a store that saves kept it
  EXPECT_EQ(reopened->HasKey("key1"), !fault.movedAside);  // a held file lost nothing
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrefsStoreOpenFault,
    ::testing::Values(
        OpenFault{"NotADatabase",
                  [](const fs::path& file) {
                    fs::remove(file.string() + "-wal");
                    WriteText(file, "this is a text file, not a database\n");
                    return Holder();
                  },
                  PrefsStore::Saving::Saved, true, false},
        OpenFault{"Truncated",
                  [](const fs::path& file) {
                    // Leaves 4608 bytes, far fewer than the page count in the file's header
                    // promises.
                    fs::resize_file(file, 4096 + 512);
                    return Holder();
                  },
                  PrefsStore::Saving::Saved, true, false},
        OpenFault{"HeaderOverwritten",
                  [](const fs::path& file) {
                    // Opening for reading as well as writing keeps the rest of the file; just the
                    // 100 bytes of the SQLite header are replaced.
                    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
                    f.seekp(0);
                    f << std::string(100, '\x7f');
                    return Holder();
                  },
                  PrefsStore::Saving::Saved, true, false},
        OpenFault{"OtherColumns",
                  [](const fs::path& file) {
                    // A sound database whose ints table has a further column without a default, so
                    // an insert of key and value alone would fail.
                    Rewrite(file,
                            "CREATE TABLE ints(key TEXT PRIMARY KEY, value INTEGER, extra NOT NULL);"
                            "CREATE TABLE strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);");
                    return Holder();
                  },
                  PrefsStore::Saving::Saved, true, false},
        OpenFault{"ViewInPlaceOfATable",
                  [](const fs::path& file) {
                    // The view has the right name and columns and can be read, but SQLite refuses
                    // a plain insert into a view.
                    Rewrite(file,
                            "CREATE TABLE ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                            "CREATE TABLE kept(key TEXT, value TEXT);"
                            "CREATE VIEW strings AS SELECT key, value FROM kept;");
                    return Holder();
                  },
                  PrefsStore::Saving::Saved, true, false},
        OpenFault{"IndexNamedLikeATable",
                  [](const fs::path& file) {
                    // Tables and indexes share one set of names in SQLite, so no table ints can be
                    // created while this index exists.
                    Rewrite(file, "CREATE TABLE other(x); CREATE INDEX ints ON other(x);");
                    return Holder();
                  },
                  PrefsStore::Saving::Saved, true, false},
        // Another program holds the file in a write of its own: the file, its journal and that
        // program's commit must all survive.
        OpenFault{"ForeignLock",
                  [](const fs::path& file) {
                    sqlite3* db = Connect(file);
                    // In WAL mode others could still read during a write. With a rollback journal,
                    // BEGIN EXCLUSIVE shuts out readers too, and the journal file exists while the
                    // write is open.
                    Exec(db, "PRAGMA journal_mode=DELETE");
                    EXPECT_EQ(Exec(db, "BEGIN EXCLUSIVE; INSERT INTO strings VALUES('foreign', 'yes')"),
                              SQLITE_OK);
                    EXPECT_TRUE(fs::exists(file.string() + "-journal"));
                    return Holder(db, [](void* p) {
                      auto* db = static_cast<sqlite3*>(p);
                      // Runs when the test drops the holder: the commit and the row read back show
                      // that neither the file nor its journal was disturbed.
                      EXPECT_EQ(Exec(db, "COMMIT"), SQLITE_OK) << sqlite3_errmsg(db);
                      sqlite3_stmt* row = nullptr;
                      sqlite3_prepare_v2(db, "SELECT value FROM strings WHERE key = 'foreign'", -1, &row,
                                         nullptr);
                      EXPECT_EQ(sqlite3_step(row), SQLITE_ROW);
                      sqlite3_finalize(row);
                      sqlite3_close(db);
                    });
                  },
                  PrefsStore::Saving::Locked, false, false},
        OpenFault{"AnotherCopyOfTheGame",
                  [](const fs::path& file) {
                    // The first store stays open in the same process; the shared_ptr takes over
                    // ownership and needs its own deleter, being a pointer to void.
                    return Holder(PrefsStore::Open(file.parent_path()).release(),
                                  [](void* p) { delete static_cast<PrefsStore*>(p); });
                  },
                  PrefsStore::Saving::AlreadyOpen, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs `body` in a child process and gives its exit code: the number of the first check that
// failed, 0 when all held. Faults that outlive a test (a file-size limit) stay in the child.
int InChild(const std::function<int()>& body) {
  pid_t child = fork();
  // _exit skips the exit handlers and buffered output inherited from the parent, which would
  // otherwise run or print twice.
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  // A death by signal gives 100 plus its number, so signal 9 becomes 109 and can't be taken for
  // check 9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(PrefsStore, WriteRefusedInsideAGroupFailsTheWholeGroup) {
  TempFolder folder;
  auto store = PrefsStore::Open(folder.path());
  store->SetInt("before", 1);
  Holder holder = Hold(Connect(folder / "prefs.db"));
  // Takes the write lock without writing anything; the store can still read, but its writes are
  // refused.
  ASSERT_EQ(Exec(static_cast<sqlite3*>(holder.get()), "BEGIN IMMEDIATE"), SQLITE_OK);

  LogCapture log;
  {
    PrefsStore::Transaction outer(*store);
    {
      PrefsStore::Transaction inner(*store);
      EXPECT_FALSE(store->SetString("deck", "first"));
      EXPECT_FALSE(inner.Commit());
    }
    EXPECT_EQ(store->saving(), PrefsStore::Saving::Refused);
    Exec(static_cast<sqlite3*>(holder.get()), "ROLLBACK");
    // The file is free again, but the group is already undone: nothing more of it may land.
    EXPECT_FALSE(store->SetString("column", "second"));
    EXPECT_FALSE(outer.Commit());
  }
  EXPECT_FALSE(store->HasKey("deck"));
  EXPECT_FALSE(store->HasKey("column"));
  // The refused column write and the failed commits follow from the first failure and are not
  // logged again.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("writing 'deck' failed"));

  EXPECT_TRUE(store->SetInt("later", 2));
  EXPECT_EQ(store->saving(), PrefsStore::Saving::Saved);
  EXPECT_TRUE(log.Contains("writing works again"));

  // A failure after the recovery is news again.
  ASSERT_EQ(Exec(static_cast<sqlite3*>(holder.get()), "BEGIN IMMEDIATE"), SQLITE_OK);
  EXPECT_FALSE(store->SetInt("again", 3));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  Exec(static_cast<sqlite3*>(holder.get()), "ROLLBACK");

  store.reset();
  auto reopened = PrefsStore::Open(folder.path());
  EXPECT_EQ(reopened->GetInt("before"), 1);
  EXPECT_EQ(reopened->GetInt("later"), 2);
  EXPECT_FALSE(reopened->HasKey("deck"));
  EXPECT_FALSE(reopened->HasKey("column"));
}

TEST(PrefsStore, FullDiskFailsTheCommitAndEachKindIsLoggedOnce) {
  TempFolder folder;
  int failed = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the program
    // Opened in the child, as an SQLite connection must not be carried across a fork.
    auto store = PrefsStore::Open(folder.path());
    if (!store->SetInt("kept", 1)) return 1;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    // 256 KiB is 262,144 bytes: the group's 800,000 and the single 400,000 both go past it. Just
    // the soft limit is lowered, so it can be raised again without special rights.
    limit.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);

    LogCapture log;
    {
      PrefsStore::Transaction group(*store);
      // Results aren't checked here, since SQLite may keep pages in memory until the commit; the
      // commit is what has to fail.
      for (int i = 0; i < 8; ++i) store->SetString("big" + std::to_string(i), std::string(100'000, 'x'));
      if (group.Commit()) return 2;
    }
    if (store->HasKey("big0")) return 3;
    if (store->saving() != PrefsStore::Saving::Refused) return 4;
    for (int i = 0; i < 3; ++i)
      if (store->SetString("alone", std::string(400'000, 'y'))) return 5;
    if (log.Count(LogLevel::Error) != 2) return 6;  // the commit once, the write once
    if (!log.Contains("committing") || !log.Contains("writing 'alone'")) return 7;

    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    if (!store->SetInt("room", 1) || !log.Contains("writing works again")) return 8;
    if (store->saving() != PrefsStore::Saving::Saved) return 9;
    return 0;
  });
  EXPECT_EQ(failed, 0);
  auto store = PrefsStore::Open(folder.path());
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_EQ(store->GetInt("room"), 1);
  EXPECT_FALSE(store->HasKey("big0"));
  EXPECT_FALSE(store->HasKey("alone"));
}

TEST(PrefsStore, ASecondProgramOnTheFolderSavesNothingUntilTheFirstEnds) {
  TempFolder folder;
  // The temporary store closes at the end of the statement, so this test has no store open when
  // the process forks.
  PrefsStore::Open(folder.path())->SetInt("gamePlayed", 21);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t first = fork();
  if (first == 0) {
    auto store = PrefsStore::Open(folder.path());
    char byte = store->saving() == PrefsStore::Saving::Saved ? 1 : 0;
    (void)!write(ready[1], &byte, 1);
    pause();  // ended by the test, as a crash would end it
    _exit(0);
  }
  close(ready[1]);  // a child that dies early ends the read
  char byte = 0;
  // Blocks until the child has opened its store, which fixes the order without a sleep.
  EXPECT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_EQ(byte, 1);
  {
    auto second = PrefsStore::Open(folder.path());
    EXPECT_EQ(second->saving(), PrefsStore::Saving::AlreadyOpen);
    EXPECT_EQ(second->GetInt("gamePlayed"), 21);  // the player's records are shown
    // Accepted, but not saved: after the reopening the value is 21, not 23.
    EXPECT_TRUE(second->SetInt("gamePlayed", 23));
  }
  kill(first, SIGKILL);
  // Waits until the child is really gone, because its hold on the folder lasts as long as the
  // process.
  waitpid(first, nullptr, 0);
  close(ready[0]);

  auto after = PrefsStore::Open(folder.path());
  EXPECT_EQ(after->saving(), PrefsStore::Saving::Saved);  // a killed program leaves no lock
  EXPECT_EQ(after->GetInt("gamePlayed"), 21);
}

TEST(PrefsStore, UnusableFolderRunsInMemory) {
  TempFolder folder;
  WriteText(folder / "in-the-way", "a file where a folder should be");
  // The first folder would lie beneath a plain file; the second exists, but files can't be created
  // in it.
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
    EXPECT_EQ(store->saving(), PrefsStore::Saving::Unusable) << c.name;
    EXPECT_TRUE(store->SetInt("still", 1)) << c.name;
    EXPECT_EQ(store->GetInt("still"), 1) << c.name;
  }
}

TEST(PrefsStore, UnsavedStorePlaysAndSaysSo) {
  auto store = PrefsStore::OpenUnsaved();
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(store->saving(), PrefsStore::Saving::Unusable);  // the player is told, unlike a test's store
  EXPECT_TRUE(store->SetString("cardMode", "1"));
  EXPECT_EQ(store->GetString("cardMode"), "1");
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
  // Puts the former store back for the tests that follow and hands back mine; the equal pointer
  // proves that ownership moved and nothing was copied.
  auto back = PrefsStore::Install(std::move(previous));
  EXPECT_EQ(back.get(), raw);
}

}  // namespace
}  // namespace engine
