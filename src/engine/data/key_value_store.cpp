#include "engine/data/key_value_store.h"

#include <sqlite3.h>

#include <QDebug>
#include <QFile>
#include <map>
#include <utility>

#include "engine/core/fatal_error.h"

namespace korvel {
namespace {

constexpr int kBusyTimeoutMs = 2000;

void Bind(sqlite3_stmt* statement, int index, int number) {
  sqlite3_bind_int(statement, index, number);
}

void Bind(sqlite3_stmt* statement, int index, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  sqlite3_bind_text64(statement, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                      SQLITE_TRANSIENT, SQLITE_UTF8);
}

QString ColumnText(sqlite3_stmt* statement) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, 0));
}

}  // namespace

class KeyValueStore::Database {
 public:
  // A statement at its first row, if it has one. Letting go of it readies it for its next use.
  using Row = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)>;

  ~Database() {
    for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
  }

  void Open(const QString& path) {
    const auto require = [&](bool ok, const QString& reason = {}) {
      if (ok) return;
      throw FatalError(QString("cannot read the saved game %1: %2")
                           .arg(path, reason.isEmpty() ? LastError() : reason));
    };
    require(sqlite3_open(QFile::encodeName(path).constData(), &handle_) == SQLITE_OK);
    sqlite3_busy_timeout(handle_, kBusyTimeoutMs);
    {
      // Before anything is written, so that a damaged file stays as it was found.
      const Row verdict = Query("PRAGMA quick_check(1)");
      require(verdict != nullptr);
      require(ColumnText(verdict.get()) == "ok", "the file is damaged");
    }
    require(Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"));
    require(Run("SELECT key, value FROM prefs LIMIT 1"));
    Write("PRAGMA journal_mode=WAL");
    Write("PRAGMA synchronous=FULL");
  }

  template <class... Args>
  Row Query(const char* sql, const Args&... args) {
    Row row = Prepare(sql, args...);
    if (row && sqlite3_step(row.get()) != SQLITE_ROW) row.reset();
    return row;
  }

  Row Find(const QString& key, int type) {
    Row row = Query("SELECT value FROM prefs WHERE key = ?", key);
    if (row && sqlite3_column_type(row.get(), 0) != type) row.reset();
    return row;
  }

  template <class... Args>
  void Write(const char* sql, const Args&... args) {
    // After a failure SQLite may have rolled back, and the rest would land without the first part.
    if (transaction_failed_ || Run(sql, args...)) return;
    qCritical().noquote() << "Saving failed:" << LastError();
    transaction_failed_ = transaction_depth_ > 0;
  }

  void Begin() {
    if (transaction_depth_++ == 0) Write("BEGIN IMMEDIATE");
  }

  void End() {
    if (--transaction_depth_ > 0) return;
    Write("COMMIT");
    transaction_failed_ = false;
    if (!sqlite3_get_autocommit(handle_)) Run("ROLLBACK");
  }

 private:
  template <class... Args>
  Row Prepare(const char* sql, const Args&... args) {
    sqlite3_stmt*& statement = prepared_[sql];
    if (!statement) sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr);
    [[maybe_unused]] int index = 0;
    if (statement) (Bind(statement, ++index, args), ...);
    return Row(statement, &sqlite3_reset);
  }

  template <class... Args>
  bool Run(const char* sql, const Args&... args) {
    const Row row = Prepare(sql, args...);
    const int result = row ? sqlite3_step(row.get()) : SQLITE_ERROR;
    return result == SQLITE_DONE || result == SQLITE_ROW;
  }

  QString LastError() const { return sqlite3_errmsg(handle_); }

  sqlite3* handle_ = nullptr;
  std::map<const char*, sqlite3_stmt*> prepared_;  // By the address of the literal.
  int transaction_depth_ = 0;
  bool transaction_failed_ = false;
};

constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)";

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store) {
  store_.db_->Begin();
}

KeyValueStore::Transaction::~Transaction() { store_.db_->End(); }

KeyValueStore::KeyValueStore(const QString& path) : db_(std::make_unique<Database>()) {
  db_->Open(path);
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::Has(const QString& key) const {
  return db_->Query("SELECT 1 FROM prefs WHERE key = ?", key) != nullptr;
}

std::optional<QString> KeyValueStore::GetText(const QString& key) const {
  const Database::Row row = db_->Find(key, SQLITE_TEXT);
  return row ? std::optional(ColumnText(row.get())) : std::nullopt;
}

std::optional<int> KeyValueStore::GetInt(const QString& key) const {
  const Database::Row row = db_->Find(key, SQLITE_INTEGER);
  if (!row) return std::nullopt;
  const sqlite3_int64 number = sqlite3_column_int64(row.get(), 0);
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

void KeyValueStore::Set(const QString& key, const QString& text) { db_->Write(kUpsert, key, text); }

void KeyValueStore::Set(const QString& key, int number) { db_->Write(kUpsert, key, number); }

void KeyValueStore::Remove(const QString& key) {
  db_->Write("DELETE FROM prefs WHERE key = ?", key);
}

void KeyValueStore::Clear() { db_->Write("DELETE FROM prefs"); }

}  // namespace korvel
