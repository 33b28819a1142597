#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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

  // Opens or creates `folder`/`fileName`, creating the folder when needed. Never fails:
  // a file that is not a database, is damaged or is locked is moved aside as
  // "<name>.corrupt-<yyyyMMdd-HHmmss>" and a fresh store starts; a folder that cannot be made
  // or written gives a store in memory. Each case logs one error line.
  static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& folder,
                                          std::string_view fileName = kFileName);
  static std::unique_ptr<PrefsStore> OpenInMemory();

  // The store the game reads and writes: the one the application installed, or one in memory.
  static PrefsStore& Current();
  // Makes `store` the current one and hands back the previous (tests restore it).
  static std::unique_ptr<PrefsStore> Install(std::unique_ptr<PrefsStore> store);

  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  ~PrefsStore();

  bool persistent() const { return !path_.empty(); }   // false: nothing outlives the run
  const std::filesystem::path& path() const { return path_; }  // empty in memory
  uint64_t writeCount() const { return writes_; }  // writes that succeeded since opening

  // --- reading: an absent key gives the default ---
  int GetInt(std::string_view key, int defaultValue = 0);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  bool HasInt(std::string_view key);
  bool HasString(std::string_view key);
  bool HasKey(std::string_view key) { return HasInt(key) || HasString(key); }

  // --- writing: false when the write failed (the first failure is logged) ---
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string_view value);

  // A group of writes that lands whole or not at all: committed and synced by Commit, undone
  // when it ends uncommitted. Transactions nest; an inner one lands with the outermost.
  class Transaction {
   public:
    explicit Transaction(PrefsStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Commit();

   private:
    PrefsStore& store_;
    bool open_ = false;
  };

 private:
  enum class Statement { GetInt, GetString, HasInt, HasString, SetInt, SetString,
                         Begin, Release, RollbackTo, Count };
  struct Opened;

  PrefsStore(sqlite3* db, std::filesystem::path path);
  static Opened TryOpen(const std::string& file);
  static std::unique_ptr<PrefsStore> Fresh(const std::filesystem::path& file);
  sqlite3_stmt* Prepared(Statement which, std::string_view key);  // reset, key bound
  bool Finish(sqlite3_stmt* write, std::string_view key);
  bool Run(Statement which);
  void ReportFailure(std::string_view what);

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  sqlite3_stmt* statements_[static_cast<int>(Statement::Count)] = {};
  uint64_t writes_ = 0;
  bool failureReported_ = false;
};

}  // namespace engine
