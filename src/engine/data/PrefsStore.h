#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/FolderLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's preferences: integers and strings by key, in one SQLite file in the player's data
// folder. Integers and strings live in two tables, so an int and a string may share a key name.
// A write outside a transaction is committed and synced before it returns (WAL journal,
// synchronous=FULL). Statements are prepared once; keys and values are only ever bound.
class PrefsStore {
 public:
  static constexpr std::string_view kFileName = "prefs.db";

  // Whether writes reach the file, and why not when they do not.
  enum class Saving {
    Saved,        // every write lands in the file
    InMemory,     // a store asked for in memory (tests, the gallery)
    AlreadyOpen,  // another copy of the game keeps this data folder
    Locked,       // another program held the file past the busy wait
    Unusable,     // the folder or the file cannot be written
    Refused,      // the last write or commit was refused; clears when one lands
  };

  // Opens or creates `folder`/`fileName`, creating the folder when needed. Never fails:
  // a file that is not a database, is damaged or has other tables is moved aside with its
  // journal files as "<name>.corrupt-<yyyyMMdd-HHmmss>" and a fresh store starts. A file that
  // is only busy, a folder kept by another copy of the game (a lock on "<name>.lock") or a
  // folder that cannot be written gives a store in memory, holding a copy of what the file
  // holds where it can be read. Each case logs one error line.
  static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& folder,
                                          std::string_view fileName = kFileName);
  static std::unique_ptr<PrefsStore> OpenInMemory();
  // A store in memory for a machine that keeps no files for the player (a browser that refuses
  // storage): it reports Unusable, so the player is told that nothing is saved.
  static std::unique_ptr<PrefsStore> OpenUnsaved();

  // The store the game reads and writes: the one the application installed, or one in memory.
  static PrefsStore& Current();
  // Makes `store` the current one and hands back the previous (tests restore it).
  static std::unique_ptr<PrefsStore> Install(std::unique_ptr<PrefsStore> store);

  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  ~PrefsStore();

  bool persistent() const { return !path_.empty(); }   // false: nothing outlives the run
  const std::filesystem::path& path() const { return path_; }  // empty in memory
  Saving saving() const { return failing_ ? Saving::Refused : opened_; }
  uint64_t writeCount() const { return writes_; }  // writes that succeeded since opening
  // Where opening moved an unreadable file aside; empty when it moved nothing.
  const std::filesystem::path& setAsideAs() const { return setAsideAs_; }

  // --- reading: an absent key gives the default ---
  int GetInt(std::string_view key, int defaultValue = 0);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  bool HasInt(std::string_view key);
  bool HasString(std::string_view key);
  bool HasKey(std::string_view key) { return HasInt(key) || HasString(key); }

  // --- writing: false when the write failed (each kind of failure is logged once, and the
  // first success after it says writing works again) ---
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string_view value);

  // A group of writes that lands whole or not at all: committed and synced by Commit, undone
  // when it ends uncommitted. Once a write inside fails, the whole group is undone at once,
  // later writes in it are refused, and Commit reports false. Transactions nest; an inner one
  // lands with the outermost, and a failure inside an inner one fails the outermost too.
  class Transaction {
   public:
    explicit Transaction(PrefsStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Commit();

   private:
    PrefsStore& store_;
    bool open_ = true;
  };

 private:
  enum class Statement { GetInt, GetString, HasInt, HasString, SetInt, SetString,
                         Begin, Release, RollbackTo, Rollback, Count };
  enum class Failure { Prepare, Write, Begin, Commit, Undo, Count };
  struct Opened;

  PrefsStore(sqlite3* db, std::filesystem::path path, Saving opened, FolderLock lock = {});
  static Opened TryOpen(const std::string& file);
  static std::unique_ptr<PrefsStore> MemoryStore(Saving why, const std::filesystem::path& copyOf);
  sqlite3_stmt* Prepared(Statement which, std::string_view key);  // reset, key bound
  bool Finish(sqlite3_stmt* write, std::string_view key);
  bool Run(Statement which);
  void Begin();
  bool End(bool commit);
  void FailTransaction();
  void ReportFailure(Failure kind, std::string_view what);
  void WritingWorks();

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  std::filesystem::path setAsideAs_;
  Saving opened_;
  FolderLock lock_;
  sqlite3_stmt* statements_[static_cast<int>(Statement::Count)] = {};
  uint64_t writes_ = 0;
  int depth_ = 0;                    // open transactions
  bool transactionFailed_ = false;   // the open group was undone; it can only fail now
  bool failing_ = false;             // a failure since the last write that landed
  bool reported_[static_cast<int>(Failure::Count)] = {};
};

}  // namespace engine
