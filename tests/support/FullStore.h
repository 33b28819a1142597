#pragma once

#include <sqlite3.h>
#include <gtest/gtest.h>

#include <filesystem>

// Makes the store in `folder` take small writes but refuse the copy an unreadable record is kept
// aside under, as a nearly full disk would.
inline ::testing::AssertionResult RefuseKeptAsideCopies(const std::filesystem::path& folder) {
  sqlite3* db = nullptr;
  if (sqlite3_open((folder / "prefs.db").c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return ::testing::AssertionFailure() << "the store in " << folder << " does not open";
  }
  const int made = sqlite3_exec(db,
                                "CREATE TRIGGER no_room BEFORE INSERT ON strings WHEN NEW.key LIKE '%.unreadable-%' "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                                nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (made != SQLITE_OK) return ::testing::AssertionFailure() << "the refusing trigger was not made";
  return ::testing::AssertionSuccess();
}
