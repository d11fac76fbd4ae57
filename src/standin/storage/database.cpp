#include "standin/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <stdexcept>
#include <utility>

namespace korvel::standin {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may hold a null pointer, which SQLite would bind as NULL and a NOT NULL column
  // would refuse. SQLITE_STATIC makes no copy, so the text has to live until Run finalizes the
  // statement.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

Row ReadRow(sqlite3_stmt* statement) {
  Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // Asked for before the byte count, since this call may convert the value, as the integer 35 to
    // "35", and the count has to be that of the converted text.
    const unsigned char* text = sqlite3_column_text(statement, column);
    row.columns.emplace_back(text, text + sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database::Database(const fs::path& file)
    : file_(fs::absolute(file)), handle_(nullptr, sqlite3_close) {
  const fs::path folder = file_.parent_path();
  // True only if something was created, so a folder that was already there keeps its permissions.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);

  // Has to come before Lock, whose O_CREAT makes the file.
  const bool is_new = !fs::exists(file_);
  Lock();
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(file_.c_str(), &handle);
  // SQLite gives a handle even when opening fails. Owned first, it gets closed, and Fail can read
  // its message.
  handle_.reset(handle);
  if (result != SQLITE_OK) Fail();
  if (is_new) fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);

  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // The game's start waits for this, so nothing here waits for the disk: a new file has nothing to
  // lose, and from then on the log keeps the file whole.
  Run("PRAGMA synchronous = OFF");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

Database::~Database() {
  handle_.reset();
  if (lock_ >= 0) close(lock_);
}

// With flock, which SQLite's own locks never meet, on a descriptor kept open until SQLite has let
// go: closing one while SQLite holds the file would drop SQLite's locks.
void Database::Lock() {
  lock_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) throw std::runtime_error("cannot open " + file_.string() + ": " + strerror(errno));
  if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
  close(std::exchange(lock_, -1));
  throw std::runtime_error("another stand-in is using " + file_.string());
}

void Database::Transact(const std::function<void()>& work) {
  // The mutex is not recursive, so `work` must not call Transact again.
  const std::lock_guard lock(mutex_);
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Some errors make SQLite roll back by itself. A second ROLLBACK would then throw and hide the
    // first exception.
    if (!sqlite3_get_autocommit(handle_.get())) Run("ROLLBACK");
    throw;
  }
}

std::vector<Row> Database::Run(const char* sql, Parameters parameters) {
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in `sql` is compiled and run.
  if (sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  const auto bind_next = [&](auto value) { return Bind(statement, ++index, value); };
  for (const auto& parameter : parameters) {
    if (std::visit(bind_next, parameter) != SQLITE_OK) Fail();
  }

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  if (result != SQLITE_DONE) Fail();
  return rows;
}

std::optional<Row> Database::First(const char* sql, Parameters parameters) {
  std::vector<Row> rows = Run(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::Fail() const {
  throw std::runtime_error(file_.string() + ": " + sqlite3_errmsg(handle_.get()));
}

}  // namespace korvel::standin
