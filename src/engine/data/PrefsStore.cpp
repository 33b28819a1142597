#include "engine/data/PrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
    " STRICT, WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"
    " STRICT, WITHOUT ROWID;";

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
};

std::unique_ptr<PrefsStore>& CurrentSlot() {
  static std::unique_ptr<PrefsStore> current;
  return current;
}

// Damage and locks can be cured by starting afresh; other failures cannot.
bool Curable(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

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

// Moves the file and its journal companions aside together; false when the file stays.
bool MoveAside(const fs::path& file, const std::string& aside) {
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return false;
  for (const char* companion : {"-wal", "-shm"}) {
    fs::path from = file.string() + companion;
    if (fs::exists(from, ec)) fs::rename(from, aside + companion, ec);
  }
  return true;
}

}  // namespace

struct PrefsStore::Opened {
  sqlite3* db = nullptr;
  int code = SQLITE_OK;
  std::string message;
};

PrefsStore::Opened PrefsStore::TryOpen(const std::string& file) {
  Opened result;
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
  sqlite3_busy_timeout(result.db, 100);

  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema}) {
    code = sqlite3_exec(result.db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(result.db));
  }
  sqlite3_stmt* check = nullptr;
  code = sqlite3_prepare_v2(result.db, "PRAGMA quick_check", -1, &check, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(check);
  std::string verdict;
  if (code == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) return fail(code, sqlite3_errmsg(result.db));
  if (verdict != "ok") return fail(SQLITE_CORRUPT, verdict);
  return result;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& folder, std::string_view fileName) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    LogError(fmt::format("Preferences: cannot use the folder '{}' ({}); nothing will be saved "
                         "this run", folder.string(), ec ? ec.message() : "not a folder"));
    return OpenInMemory();
  }
  fs::path file = folder / fileName;
  Opened opened = TryOpen(file.string());
  if (opened.db) return std::unique_ptr<PrefsStore>(new PrefsStore(opened.db, file));

  if (!Curable(opened.code)) {
    LogError(fmt::format("Preferences: cannot open '{}' ({}); nothing will be saved this run",
                         file.string(), opened.message));
    return OpenInMemory();
  }
  std::string aside = AsideName(file);
  if (!MoveAside(file, aside)) {
    LogError(fmt::format("Preferences: '{}' is unreadable ({}) and cannot be moved aside; "
                         "nothing will be saved this run", file.string(), opened.message));
    return OpenInMemory();
  }
  Opened fresh = TryOpen(file.string());
  if (!fresh.db) {
    LogError(fmt::format("Preferences: '{}' was unreadable ({}) and was moved aside as '{}', but "
                         "a fresh store cannot be made ({}); nothing will be saved this run",
                         file.string(), opened.message, aside, fresh.message));
    return OpenInMemory();
  }
  LogError(fmt::format("Preferences: '{}' was unreadable ({}); moved aside as '{}', starting a "
                       "fresh store", file.string(), opened.message, aside));
  return std::unique_ptr<PrefsStore>(new PrefsStore(fresh.db, file));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  Opened opened = TryOpen(":memory:");
  return std::unique_ptr<PrefsStore>(new PrefsStore(opened.db, {}));
}

PrefsStore& PrefsStore::Current() {
  auto& current = CurrentSlot();
  if (!current) current = OpenInMemory();
  return *current;
}

std::unique_ptr<PrefsStore> PrefsStore::Install(std::unique_ptr<PrefsStore> store) {
  auto previous = std::move(CurrentSlot());
  CurrentSlot() = std::move(store);
  return previous;
}

PrefsStore::PrefsStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {
  for (int i = 0; i < static_cast<int>(Statement::Count); ++i)
    if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                           nullptr) != SQLITE_OK)
      ReportFailure(kStatementSql[i]);
}

PrefsStore::~PrefsStore() {
  for (auto* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

sqlite3_stmt* PrefsStore::Prepared(Statement which, std::string_view key) {
  sqlite3_stmt* statement = statements_[static_cast<int>(which)];
  if (!statement) return nullptr;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                    SQLITE_TRANSIENT);
  return statement;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
  sqlite3_stmt* statement = Prepared(Statement::GetInt, key);
  if (!statement || sqlite3_step(statement) != SQLITE_ROW) return defaultValue;
  sqlite3_int64 value = sqlite3_column_int64(statement, 0);
  sqlite3_reset(statement);
  return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  sqlite3_stmt* statement = Prepared(Statement::GetString, key);
  if (!statement || sqlite3_step(statement) != SQLITE_ROW) return std::string(defaultValue);
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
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

bool PrefsStore::Finish(sqlite3_stmt* statement, std::string_view key) {
  int code = statement ? sqlite3_step(statement) : SQLITE_MISUSE;
  if (statement) sqlite3_reset(statement);
  if (code != SQLITE_DONE) {
    ReportFailure(fmt::format("writing '{}'", key));
    return false;
  }
  ++writes_;
  return true;
}

bool PrefsStore::Run(Statement which) {
  sqlite3_stmt* statement = statements_[static_cast<int>(which)];
  int code = statement ? sqlite3_step(statement) : SQLITE_MISUSE;
  if (statement) sqlite3_reset(statement);
  if (code == SQLITE_DONE) return true;
  ReportFailure(kStatementSql[static_cast<int>(which)]);
  return false;
}

void PrefsStore::ReportFailure(std::string_view what) {
  if (failureReported_) return;
  failureReported_ = true;
  LogError(fmt::format("Preferences: {} failed ({}); later failures are not logged", what,
                       db_ ? sqlite3_errmsg(db_) : "no database"));
}

PrefsStore::Transaction::Transaction(PrefsStore& store) : store_(store) {
  open_ = store_.Run(Statement::Begin);
}

PrefsStore::Transaction::~Transaction() {
  if (!open_) return;
  store_.Run(Statement::RollbackTo);
  store_.Run(Statement::Release);
}

bool PrefsStore::Transaction::Commit() {
  if (!open_ || !store_.Run(Statement::Release)) return false;
  open_ = false;
  return true;
}

}  // namespace engine
