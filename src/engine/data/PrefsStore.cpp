/*
 * Keeps preferences in one SQLite database, or in a memory one when the file cannot be used.
 * Opening takes the folder lock, tries the file, sorts a failure into damage, busy or other, and
 * from that either moves the file aside for a fresh one or falls back to memory. Reads and writes
 * then run on statements prepared in the constructor. Writes pass through Finish and groups
 * through Begin and End, which share the nesting depth and the failed flag, so one failure spoils
 * the group up to its outermost transaction. Failures set a flag that clears only when something
 * really lands.
 */
#include "engine/data/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <fmt/format.h>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Opening waits this long for another program to let go of the file; a write during play
// waits only briefly, so a held file never freezes the game.
constexpr int kOpenWaitMs = 1000;
constexpr int kWriteWaitMs = 100;

// STRICT makes SQLite refuse a value it cannot store as the column's type, and WITHOUT ROWID keys
// each table directly by its text. SchemaMismatch holds the same columns as its expected rows, so
// a change here must be made there too, or each file would be taken for damaged.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
    " STRICT, WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"
    " STRICT, WITHOUT ROWID;";

// Indexed by the Statement enum: entry and enumerator must keep the same order. Savepoints share
// the name "prefs" because RELEASE and ROLLBACK TO act on the innermost one of that name, which is
// what lets transactions nest.
constexpr const char* kStatementSql[] = {
    "SELECT value FROM ints WHERE key = ?1",
    "SELECT value FROM strings WHERE key = ?1",
    "SELECT 1 FROM ints WHERE key = ?1",
    "SELECT 1 FROM strings WHERE key = ?1",
    "INSERT INTO ints(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "INSERT INTO strings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "SAVEPOINT prefs",
    "RELEASE prefs",
    "ROLLBACK TO prefs",
    "ROLLBACK",
};

// A function-local static is built on first use, so the slot exists however early the store is
// asked for.
std::unique_ptr<PrefsStore>& CurrentSlot() {
  static std::unique_ptr<PrefsStore> current;
  return current;
}

enum class Trouble { Damage, Busy, Other };

// Only damage is cured by starting afresh; a busy file belongs to someone who is using it.
Trouble Classify(int code) {
  // Extended codes keep their primary code in the low byte: 267, a kind of SQLITE_CORRUPT, gives
  // 267 & 0xff = 11, which is SQLITE_CORRUPT itself.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return Trouble::Damage;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Trouble::Busy;
    default:
      return Trouble::Other;
  }
}

// Each row of a query with one bound text, its columns as text.
std::vector<std::vector<std::string>> Rows(sqlite3* db, const char* sql, const char* parameter) {
  std::vector<std::vector<std::string>> rows;
  sqlite3_stmt* statement = nullptr;
  // A query that cannot be prepared gives no rows, which SchemaMismatch reads as a missing table.
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return rows;
  // SQLITE_STATIC makes no copy, so the parameter must outlive the statement; it does, as the
  // statement is finalized before returning.
  sqlite3_bind_text(statement, 1, parameter, -1, SQLITE_STATIC);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      // A NULL column comes back as a null pointer and is turned into empty text.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
      row.emplace_back(text ? text : "");
    }
  }
  sqlite3_finalize(statement);
  return rows;
}

// Empty when the two tables are the store's own, column by column; else what differs. A file
// with a view or other columns in their place would refuse every write for good.
std::string SchemaMismatch(sqlite3* db) {
  for (auto [table, valueType] : {std::pair{"ints", "INTEGER"}, std::pair{"strings", "TEXT"}}) {
    // SQLite matches table names without regard to case, so "Ints" would occupy the place of
    // "ints"; NOCASE finds it as well.
    auto kind = Rows(db, "SELECT type FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE", table);
    if (kind.size() != 1 || kind[0][0] != "table")
      return fmt::format("'{}' is {}", table, kind.empty() ? "missing" : "not a table");
    // Each row is name, type, not-null flag and primary key position: "key" is column 1 of the
    // key, and "value" with 0 is outside it.
    const std::vector<std::vector<std::string>> expected = {{"key", "TEXT", "1", "1"},
                                                            {"value", valueType, "1", "0"}};
    if (Rows(db, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info(?1)", table) !=
        expected)
      return fmt::format("'{}' has other columns", table);
  }
  return {};
}

// Names the damaged file after the local time to the second. When that name is taken, it tries the
// same name with "-2", then "-3", until one is free, so an earlier file set aside is not
// overwritten.
std::string AsideName(const fs::path& file) {
  DateTime now = Clock::LocalNow();
  std::string base = fmt::format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", file.string(),
                                 now.date.year, now.date.month, now.date.day, now.hour,
                                 now.minute, now.second);
  std::string name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec); ++n) name = fmt::format("{}-{}", base, n);
  return name;
}

// Moves the file and every journal companion aside together; false when the file stays.
bool MoveAside(const fs::path& file, const std::string& aside) {
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return false;
  // SQLite finds these companions by the database's name, so one left behind would sit beside the
  // fresh file as if it belonged to it. The result depends on the main file alone.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    fs::path from = file.string() + companion;
    if (fs::exists(from, ec)) fs::rename(from, aside + companion, ec);
  }
  return true;
}

}  // namespace

// The outcome of TryOpen: db is set on success, and whoever receives it must close it or hand it
// to a store. On failure db is null, and code and message say why.
struct PrefsStore::Opened {
  sqlite3* db = nullptr;
  int code = SQLITE_OK;
  std::string message;
};

PrefsStore::Opened PrefsStore::TryOpen(const std::string& file) {
  Opened result;
  // SQLite can hand out a connection even when opening fails, so it is closed here. The message is
  // taken as a std::string because sqlite3_errmsg's text belongs to the connection and has to be
  // copied before the close.
  auto fail = [&](int code, std::string message) {
    sqlite3_close(result.db);
    result.db = nullptr;
    result.code = code;
    result.message = std::move(message);
    return result;
  };
  int code = sqlite3_open_v2(file.c_str(), &result.db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return fail(code, sqlite3_errstr(code));
  sqlite3_extended_result_codes(result.db, 1);
  // Set before the first statement, as changing the journal mode may already have to wait for a
  // lock.
  sqlite3_busy_timeout(result.db, kOpenWaitMs);

  // Opening alone does not read the file's content, so a file that is not a database first shows
  // up in these statements or later ones.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
    code = sqlite3_exec(result.db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(result.db));
  }
  code = sqlite3_exec(result.db, kSchema, nullptr, nullptr, nullptr);
  // A plain error here is another object under a table's name: the file is not ours.
  if (code == SQLITE_ERROR)
    return fail(SQLITE_CORRUPT, std::string("not the store's tables: ") + sqlite3_errmsg(result.db));
  if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(result.db));
  sqlite3_stmt* check = nullptr;
  // quick_check answers with a row "ok", or with rows that describe damage; the first row is
  // enough to decide.
  code = sqlite3_prepare_v2(result.db, "PRAGMA quick_check", -1, &check, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(check);
  std::string verdict;
  if (code == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) return fail(code, sqlite3_errmsg(result.db));
  if (verdict != "ok") return fail(SQLITE_CORRUPT, verdict);
  // CREATE TABLE IF NOT EXISTS passes over an existing table or view whatever its columns are, so
  // the shape has to be checked separately.
  if (std::string mismatch = SchemaMismatch(result.db); !mismatch.empty())
    return fail(SQLITE_CORRUPT, "not the store's tables: " + mismatch);
  // The long wait was for opening only; from here on, waits happen during play.
  sqlite3_busy_timeout(result.db, kWriteWaitMs);
  return result;
}

// Works through the cases in order: folder, lock, file. Each fallback hands MemoryStore the file's
// path only when its content may still be readable, and an empty path otherwise.
std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& folder, std::string_view fileName) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    LogError(fmt::format("Preferences: cannot use the folder '{}' ({}); nothing will be saved "
                         "this run", folder.string(), ec ? ec.message() : "not a folder"));
    return MemoryStore(Saving::Unusable, {});
  }
  fs::path file = folder / fileName;
  // Taken before the file is touched, so that two copies of the game cannot both open it or move
  // it aside. On success the lock moves into the store and lives as long as it does.
  FolderLock lock = FolderLock::Take(file.string() + ".lock");
  if (lock.state() == FolderLock::State::HeldElsewhere) {
    LogError(fmt::format("Preferences: the game is already open with the data in '{}'; this copy "
                         "plays on, but nothing will be saved this run", folder.string()));
    return MemoryStore(Saving::AlreadyOpen, file);
  }
  if (lock.state() == FolderLock::State::Unavailable) {
    LogError(fmt::format("Preferences: cannot use the folder '{}' ({}); nothing will be saved "
                         "this run", folder.string(), lock.error()));
    return MemoryStore(Saving::Unusable, file);
  }

  Opened opened = TryOpen(file.string());
  if (opened.db)
    return std::unique_ptr<PrefsStore>(new PrefsStore(opened.db, file, Saving::Saved, std::move(lock)));

  switch (Classify(opened.code)) {
    case Trouble::Busy:
      LogError(fmt::format("Preferences: '{}' is held by another program ({}); it is left as it "
                           "is, and nothing will be saved this run", file.string(), opened.message));
      return MemoryStore(Saving::Locked, file);
    case Trouble::Other:
      LogError(fmt::format("Preferences: cannot open '{}' ({}); nothing will be saved this run",
                           file.string(), opened.message));
      return MemoryStore(Saving::Unusable, file);
    case Trouble::Damage:
      break;
  }
  // Only damage reaches this point. TryOpen has closed its connection by now, so the file is no
  // longer held open here when it is renamed.
  std::string aside = AsideName(file);
  if (!MoveAside(file, aside)) {
    LogError(fmt::format("Preferences: '{}' is unreadable ({}) and cannot be moved aside; "
                         "nothing will be saved this run", file.string(), opened.message));
    return MemoryStore(Saving::Unusable, {});
  }
  Opened fresh = TryOpen(file.string());
  std::unique_ptr<PrefsStore> store;
  if (!fresh.db) {
    LogError(fmt::format("Preferences: '{}' was unreadable ({}) and was moved aside as '{}', but "
                         "a fresh store cannot be made ({}); nothing will be saved this run",
                         file.string(), opened.message, aside, fresh.message));
    store = MemoryStore(Saving::Unusable, {});
  } else {
    LogError(fmt::format("Preferences: '{}' was unreadable ({}); moved aside as '{}', starting a "
                         "fresh store", file.string(), opened.message, aside));
    store.reset(new PrefsStore(fresh.db, file, Saving::Saved, std::move(lock)));
  }
  // Recorded for the memory fallback too, since the old file has moved in both cases.
  store->setAsideAs_ = aside;
  return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return MemoryStore(Saving::InMemory, {}); }

std::unique_ptr<PrefsStore> PrefsStore::OpenUnsaved() { return MemoryStore(Saving::Unusable, {}); }

// A store in memory; when `copyOf` can be read, it starts with a copy of what the file holds,
// so a player who cannot save still sees their settings and records.
std::unique_ptr<PrefsStore> PrefsStore::MemoryStore(Saving why, const fs::path& copyOf) {
  std::error_code ec;
  if (!copyOf.empty() && fs::is_regular_file(copyOf, ec)) {
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    bool copied = false;
    if (sqlite3_open_v2(copyOf.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_open(":memory:", &copy) == SQLITE_OK) {
      sqlite3_busy_timeout(source, kWriteWaitMs);
      // Copies all pages in a single step (-1). The backup must be finished before the copy is
      // queried and before either connection is closed.
      sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
      copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
      sqlite3_backup_finish(backup);
      // A copy without the expected tables is dropped, because the store's statements could not be
      // prepared on it; an empty store is made instead.
      copied = copied && SchemaMismatch(copy).empty();
    }
    sqlite3_close(source);
    if (copied) {
      sqlite3_extended_result_codes(copy, 1);
      // The empty path makes persistent() false: this store reads the file's old values but never
      // writes back to it.
      return std::unique_ptr<PrefsStore>(new PrefsStore(copy, {}, why));
    }
    sqlite3_close(copy);
  }
  Opened opened = TryOpen(":memory:");
  return std::unique_ptr<PrefsStore>(new PrefsStore(opened.db, {}, why));
}

// The reference stays good only while that store lives: after Install, it lasts as long as the
// caller keeps the previous store handed back.
PrefsStore& PrefsStore::Current() {
  auto& current = CurrentSlot();
  if (!current) current = OpenInMemory();
  return *current;
}

// Installing null is allowed; the next Current() then creates a store in memory.
std::unique_ptr<PrefsStore> PrefsStore::Install(std::unique_ptr<PrefsStore> store) {
  auto previous = std::move(CurrentSlot());
  CurrentSlot() = std::move(store);
  return previous;
}

PrefsStore::PrefsStore(sqlite3* db, fs::path path, Saving opened, FolderLock lock)
    : db_(db), path_(std::move(path)), opened_(opened), lock_(std::move(lock)) {
  // A statement that fails to prepare stays null. Later calls check for that: reads give the
  // default and writes report failure.
  for (int i = 0; i < static_cast<int>(Statement::Count); ++i)
    if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                           nullptr) != SQLITE_OK)
      ReportFailure(Failure::Prepare, kStatementSql[i]);
}

PrefsStore::~PrefsStore() {
  // Statements go first, as sqlite3_close refuses a connection that still has some. The lock_
  // member is destroyed after this body, so the file is closed while the lock is still held.
  for (auto* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

sqlite3_stmt* PrefsStore::Prepared(Statement which, std::string_view key) {
  sqlite3_stmt* statement = statements_[static_cast<int>(which)];
  if (!statement) return nullptr;
  // A read that found no row returns without a reset, so the statement is made ready here, before
  // it is bound again.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  // A null pointer would bind NULL, which matches no key and breaks NOT NULL, so an empty view
  // binds "" instead. SQLITE_TRANSIENT copies the text, as the caller's view may end before the
  // statement does.
  sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                    SQLITE_TRANSIENT);
  return statement;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
  sqlite3_stmt* statement = Prepared(Statement::GetInt, key);
  if (!statement || sqlite3_step(statement) != SQLITE_ROW) return defaultValue;
  sqlite3_int64 value = sqlite3_column_int64(statement, 0);
  // A statement left on a row keeps its read transaction open, so it is reset as soon as the value
  // is out.
  sqlite3_reset(statement);
  // The column holds 64 bits: a stored 3000000000 is above INT_MAX and gives the default rather
  // than a wrapped number.
  return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  sqlite3_stmt* statement = Prepared(Statement::GetString, key);
  if (!statement || sqlite3_step(statement) != SQLITE_ROW) return std::string(defaultValue);
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  // Built with the byte count, so text with a zero byte inside keeps its full length. The text is
  // fetched first because the count refers to that converted form.
  std::string value(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
  sqlite3_reset(statement);
  return value;
}

bool PrefsStore::HasInt(std::string_view key) {
  sqlite3_stmt* statement = Prepared(Statement::HasInt, key);
  bool found = statement && sqlite3_step(statement) == SQLITE_ROW;
  if (statement) sqlite3_reset(statement);
  return found;
}

bool PrefsStore::HasString(std::string_view key) {
  sqlite3_stmt* statement = Prepared(Statement::HasString, key);
  bool found = statement && sqlite3_step(statement) == SQLITE_ROW;
  if (statement) sqlite3_reset(statement);
  return found;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* statement = Prepared(Statement::SetInt, key);
  if (statement) sqlite3_bind_int64(statement, 2, value);
  return Finish(statement, key);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = Prepared(Statement::SetString, key);
  if (statement)
    sqlite3_bind_text(statement, 2, value.empty() ? "" : value.data(),
                      static_cast<int>(value.size()), SQLITE_TRANSIENT);
  return Finish(statement, key);
}

// Steps a bound write and keeps the books. Outside a transaction success means the write has
// landed, so it may clear the failure state; inside one, that waits for End.
bool PrefsStore::Finish(sqlite3_stmt* statement, std::string_view key) {
  if (transactionFailed_) return false;  // the group is undone; nothing more of it may land
  int code = statement ? sqlite3_step(statement) : SQLITE_MISUSE;
  if (statement) sqlite3_reset(statement);
  if (code != SQLITE_DONE) {
    ReportFailure(Failure::Write, fmt::format("writing '{}'", key));
    if (depth_ > 0) FailTransaction();
    return false;
  }
  ++writes_;
  if (depth_ == 0) WritingWorks();
  return true;
}

// For the statements without parameters, the savepoint and rollback ones; a statement that was
// never prepared counts as a failure.
bool PrefsStore::Run(Statement which) {
  sqlite3_stmt* statement = statements_[static_cast<int>(which)];
  int code = statement ? sqlite3_step(statement) : SQLITE_MISUSE;
  if (statement) sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

void PrefsStore::Begin() {
  // Counted even when the group has already failed, so that each End has its Begin. No savepoint
  // is opened then: with the group rolled back, it would start a new transaction whose writes
  // could land alone.
  ++depth_;
  if (transactionFailed_) return;
  if (!Run(Statement::Begin)) {
    ReportFailure(Failure::Begin, "starting a group of writes");
    FailTransaction();
  }
}

bool PrefsStore::End(bool commit) {
  bool landed = false;
  if (!transactionFailed_) {
    if (!commit) {
      // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE then removes it, and
      // an outer group stays as it was.
      if (!Run(Statement::RollbackTo) || !Run(Statement::Release)) {
        ReportFailure(Failure::Undo, "undoing a group of writes");
        FailTransaction();
      }
    } else if (Run(Statement::Release)) {
      landed = true;
    } else {
      ReportFailure(Failure::Commit, "committing a group of writes");
      FailTransaction();
    }
  }
  // The failed flag lasts until the outermost End. With two levels, a failed inner write makes the
  // inner End return false at depth 1 and the outer one at depth 0, where the flag is cleared. A
  // released inner group is not yet on disk, so only depth 0 counts as writing again.
  if (--depth_ == 0) {
    transactionFailed_ = false;
    if (landed) WritingWorks();
  }
  return landed;
}

// Undoes the whole open group at once (SQLite may already have), so that no later write of it
// can land on its own, and marks it failed up to the outermost transaction.
void PrefsStore::FailTransaction() {
  transactionFailed_ = true;
  // Autocommit is on when no transaction is open, and a ROLLBACK would then itself be an error.
  if (!sqlite3_get_autocommit(db_) && !Run(Statement::Rollback))
    ReportFailure(Failure::Undo, "undoing a group of writes");
}

void PrefsStore::ReportFailure(Failure kind, std::string_view what) {
  // Set before the early return, so saving() reports Refused for a repeated failure that is not
  // logged.
  failing_ = true;
  bool& reported = reported_[static_cast<int>(kind)];
  if (reported) return;
  reported = true;
  LogError(fmt::format("Preferences: {} failed ({}); it is not saved, and failures of this kind "
                       "are not logged again until writing works", what,
                       db_ ? sqlite3_errmsg(db_) : "no database"));
}

void PrefsStore::WritingWorks() {
  if (!failing_) return;
  failing_ = false;
  std::fill(std::begin(reported_), std::end(reported_), false);
  Log("Preferences: writing works again");
}

// The store must outlive the transaction, and nested ones must end innermost first, since End acts
// on the latest savepoint.
PrefsStore::Transaction::Transaction(PrefsStore& store) : store_(store) { store_.Begin(); }

PrefsStore::Transaction::~Transaction() {
  if (open_) store_.End(false);
}

bool PrefsStore::Transaction::Commit() {
  if (!open_) return false;
  // Cleared before End, so neither the destructor nor a second Commit ends the same group again,
  // even when committing fails.
  open_ = false;
  return store_.End(true);
}

}  // namespace engine
