/*
 * Keeps named texts and whole numbers in one SQLite table and looks after the file that holds it.
 * Opening makes a missing store under another name first, then checks the file before it writes to
 * it, and ends in an exception if a check fails. Reads and writes share Prepare, which keeps
 * compiled statements until Close, and a Row that resets its statement when it goes out of scope.
 * Changes go in as one transaction. The last two functions test a copy of a store and rename a
 * damaged one.
 */
#include "engine/data/prefs_file.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDebug>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/fatal_error.h"
#include "engine/data/private_file.h"

namespace korvel {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kLogSuffix = "-wal";
constexpr const char* kLogIndexSuffix = "-shm";
constexpr const char* kOwnFiles[] = {"", kLogSuffix, kLogIndexSuffix};
constexpr const char* kInMemory = "file::memory:";
constexpr const char* kNewSuffix = "-new";
// What SQLite may leave beside a file that it was making when the program died.
constexpr const char* kMakingFiles[] = {"", "-journal", kLogSuffix, kLogIndexSuffix};
// The value column has no declared type, so SQLite stores a number as a number and text as text.
// Find compares that stored type; in a TEXT column 7 would become "7" and GetInt would miss it.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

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

bool IsThere(const QString& file) {
  const QFileInfo info(file);
  return info.exists() || info.isSymLink();
}

bool Remove(const QString& file) { return unlink(QFile::encodeName(file).constData()) == 0; }

// Not QFile::rename, which copies what it cannot rename.
bool Move(const QString& from, const QString& to) {
  return rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// So that a rename in it outlives a power cut.
void SyncFolder(const QString& folder) {
  const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// What SQLite reads of a store when it opens it; its index it makes anew.
constexpr const char* kCopiedFiles[] = {"", "-journal", kLogSuffix};

// A log holds a header and whole frames, each a page and its own header: a log of any other
// length lost its end, and with it writes that were done.
bool IsWholeLog(const QString& log) {
  constexpr qint64 kLogHeader = 32;
  constexpr qint64 kFrameHeader = 24;
  constexpr quint32 kMagic = 0x377f0682;  // The lowest bit tells the byte order of the checksums.
  QFile file(log);
  if (!file.open(QFile::ReadOnly)) return false;
  const QByteArray header = file.read(kLogHeader);
  if (header.size() < kLogHeader) return false;
  const auto word = [&](int at) { return qFromBigEndian<quint32>(header.constData() + at); };
  const qint64 page = word(8);
  if ((word(0) & ~1U) != kMagic || page < 512 || page > 65536) return false;
  // With pages of 4096 bytes a frame takes 4120, so a log of 8272 bytes is whole (32 + 2 * 4120),
  // and one of 8000 is not, as 3848 bytes are left over.
  return (file.size() - kLogHeader) % (page + kFrameHeader) == 0;
}

bool IsReadOnly(const QFileInfo& file) {
  // The folder counts too, because the log and index are made in it. A missing file is not
  // read-only.
  return file.exists() && !(file.isWritable() && QFileInfo(file.absolutePath()).isWritable());
}

// SQLite cannot make its log in a read-only folder, and only does without one for a file that is
// called immutable. But then it would also pass over the saves in a log that a crash has left.
const char* ReadOnlyQuery(const QString& path) {
  const bool has_log = QFileInfo(path + kLogSuffix).size() > 0;
  return has_log ? "?mode=ro&readonly_shm=1" : "?mode=ro&immutable=1";
}

}  // namespace

template <class... Args>
PrefsFile::Row PrefsFile::Prepare(const char* sql, const Args&... args) {
  // A first use adds a null entry, which the next line fills. If compiling fails it stays null,
  // and the next call tries again.
  sqlite3_stmt*& statement = prepared_[sql];
  if (!statement) sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr);
  [[maybe_unused]] int index = 0;
  if (statement) (Bind(statement, ++index, args), ...);
  // The caller must let go of this Row before it uses the same literal again, as both would share
  // one statement.
  return Row(statement, &sqlite3_reset);
}

template <class... Args>
PrefsFile::Row PrefsFile::Query(const char* sql, const Args&... args) {
  Row row = Prepare(sql, args...);
  // Null means no row or a failure; a caller that must tell them apart asks SQLite for its error
  // code, as Open does.
  if (row && sqlite3_step(row.get()) != SQLITE_ROW) row.reset();
  return row;
}

template <class... Args>
bool PrefsFile::Run(const char* sql, const Args&... args) {
  const Row row = Prepare(sql, args...);
  const int result = row ? sqlite3_step(row.get()) : SQLITE_ERROR;
  return result == SQLITE_DONE || result == SQLITE_ROW;
}

PrefsFile::PrefsFile(const QString& path, Journal journal) : journal_(journal) {
  if (!path.isEmpty() && !IsThere(path)) MakeNew(path);
  std::optional<QString> failure =
      Open(path, IsReadOnly(QFileInfo(path)) ? Access::kReadOnly : Access::kShared);
  // On a full disk there is no room for the index through which programs share the file.
  if (failure && sqlite3_errcode(handle_) == SQLITE_IOERR) failure = Open(path, Access::kExclusive);
  if (!failure) return;
  // The destructor does not run when a constructor throws, so the handle is closed here. Until now
  // it stayed open, for the error code read above.
  Close();
  throw FatalError(QString("cannot open the saved game %1: %2").arg(path, *failure));
}

PrefsFile::~PrefsFile() { Close(); }

std::optional<QString> PrefsFile::Open(const QString& path, Access access) {
  Close();
  QByteArray uri = kInMemory;
  // Encoding turns a ? in a file name into %3F, so that SQLite does not take the rest for URI
  // options.
  if (!path.isEmpty()) uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
  if (access == Access::kReadOnly) uri += ReadOnlyQuery(path);
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
  if (sqlite3_open_v2(uri.constData(), &handle_, kFlags, nullptr) != SQLITE_OK) return LastError();
  sqlite3_busy_timeout(handle_, kBusyTimeoutMs);
  // Set before the first read, so that SQLite keeps the log's index in its own memory and needs no
  // -shm file.
  if (access == Access::kExclusive) Run("PRAGMA locking_mode=EXCLUSIVE");
  {
    // Before anything is written, so that a damaged file stays as it was found.
    const Row verdict = Query("PRAGMA quick_check(1)");
    if (!verdict) return LastError();
    if (ColumnText(verdict.get()) != "ok") return "the file is damaged";
  }
  if (path.isEmpty()) Run(kCreateTable);
  const bool has_table =
      Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'") != nullptr;
  if (!has_table) {
    const int code = sqlite3_errcode(handle_);
    // OK or DONE means that the search ran and found no such table; any other code means that it
    // could not run.
    return code == SQLITE_OK || code == SQLITE_DONE ? "the file is not the game's" : LastError();
  }
  // Fails for a table of this name without these two columns; an empty one passes.
  if (!Run("SELECT key, value FROM prefs LIMIT 1")) return LastError();
  if (!path.isEmpty()) {
    for (const char* suffix : kOwnFiles) MakePrivate(path + suffix);  // Only once it is the game's.
  }
  Run(JournalPragma());  // Failing a log, writes are as safe, and slower.
  // In log mode this syncs the log at each commit, without which a power cut could undo the last
  // ones.
  Run("PRAGMA synchronous=FULL");
  return std::nullopt;
}

const char* PrefsFile::JournalPragma() const {
  return journal_ == Journal::kLog ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE";
}

void PrefsFile::MakeNew(const QString& path) const {
  const QString making = path + kNewSuffix;
  for (const char* suffix : kMakingFiles) Remove(making + suffix);  // From a start that died.
  sqlite3* handle = nullptr;
  const QByteArray name = QFile::encodeName(making);
  int result = sqlite3_open_v2(name.constData(), &handle,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (result == SQLITE_OK) {
    MakePrivate(making);
    result = sqlite3_exec(handle, kCreateTable, nullptr, nullptr, nullptr);
  }
  if (result == SQLITE_OK)
    result = sqlite3_exec(handle, JournalPragma(), nullptr, nullptr, nullptr);
  // Copied now, as closing the handle frees its message.
  const QString reason = handle ? sqlite3_errmsg(handle) : "out of memory";
  sqlite3_close(handle);  // Which folds the log into the file.
  if (result == SQLITE_OK && Move(making, path)) {
    SyncFolder(QFileInfo(path).absolutePath());
    return;
  }
  // Read before the removals below, which may change errno. A good result here means that the
  // rename failed.
  const QString why = result == SQLITE_OK ? qt_error_string() : reason;
  for (const char* suffix : kMakingFiles) Remove(making + suffix);
  throw FolderRefusesWriting(QString("cannot make the saved game %1: %2").arg(path, why));
}

void PrefsFile::Close() {
  // Statements go first: sqlite3_close refuses while any is left, and the connection would stay
  // open.
  for (const auto& [sql, statement] : std::exchange(prepared_, {})) sqlite3_finalize(statement);
  sqlite3_close(std::exchange(handle_, nullptr));
}

bool PrefsFile::Has(const QString& key) {
  return Query("SELECT 1 FROM prefs WHERE key = ?", key) != nullptr;
}

std::optional<QString> PrefsFile::GetText(const QString& key) {
  const Row row = Find(key, SQLITE_TEXT);
  return row ? std::optional(ColumnText(row.get())) : std::nullopt;
}

std::optional<int> PrefsFile::GetInt(const QString& key) {
  const Row row = Find(key, SQLITE_INTEGER);
  if (!row) return std::nullopt;
  const sqlite3_int64 number = sqlite3_column_int64(row.get(), 0);
  // A stored 3000000000 does not fit an int and reads as nothing, like a missing key.
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

PrefsFile::Row PrefsFile::Find(const QString& key, int type) {
  Row row = Query("SELECT value FROM prefs WHERE key = ?", key);
  if (row && sqlite3_column_type(row.get(), 0) != type) row.reset();
  return row;
}

bool PrefsFile::Write(const Changes& changes) {
  const auto write = [this](const auto& change) { return WriteEntry(change.first, change.second); };
  // IMMEDIATE takes the write lock at the start, so that a wait for another writer comes before
  // any change. The first step to fail skips the rest.
  if (Run("BEGIN IMMEDIATE") && (!changes.clear_first || Run("DELETE FROM prefs")) &&
      std::ranges::all_of(changes.entries, write) && Run("COMMIT")) {
    return true;
  }
  qCritical().noquote() << "Saving failed:" << LastError();
  // Autocommit is back on if BEGIN failed or SQLite has rolled back by itself; then there is
  // nothing to undo.
  if (!sqlite3_get_autocommit(handle_)) Run("ROLLBACK");
  Run("PRAGMA wal_checkpoint");  // The next write can then reuse the room that the log has.
  return false;
}

bool PrefsFile::WriteEntry(const QString& key, const Entry& entry) {
  constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)";
  if (const auto* text = std::get_if<QString>(&entry)) return Run(kUpsert, key, *text);
  if (const auto* number = std::get_if<int>(&entry)) return Run(kUpsert, key, *number);
  return Run("DELETE FROM prefs WHERE key = ?", key);
}

QString PrefsFile::LastError() const { return sqlite3_errmsg(handle_); }

QString SetAsideDamaged(const QString& path, const QDateTime& when) {
  const auto is_taken = [&](const QString& name) {
    return std::ranges::any_of(kOwnFiles,
                               [&](const char* suffix) { return IsThere(name + suffix); });
  };
  const QString stamp = path + ".damaged-" + when.toLocalTime().toString("yyyy-MM-ddTHH-mm-ss");
  QString aside = stamp;
  // If any of the three names is in use, the next tries end in -2, then -3, because a rename would
  // replace a file already there.
  for (int count = 2; is_taken(aside); ++count) aside = stamp + '-' + QString::number(count);

  std::vector<const char*> moved;
  for (const char* suffix : kOwnFiles) {
    if (!IsThere(path + suffix)) continue;
    if (!Move(path + suffix, aside + suffix)) {
      const QString reason = qt_error_string();
      for (const char* back : moved) Move(aside + back, path + back);
      throw FatalError(QString("cannot move the saved game %1 aside: %2").arg(path, reason));
    }
    moved.push_back(suffix);
  }
  return moved.empty() ? QString() : aside;
}

std::optional<QString> FindDamage(const QString& path) {
  if (!IsThere(path)) return std::nullopt;
  if (const QString log = path + kLogSuffix; QFileInfo(log).size() > 0 && !IsWholeLog(log)) {
    return "its log is cut short";
  }
  const QTemporaryDir copy;
  const QString copied = copy.filePath("copy");
  for (const char* suffix : kCopiedFiles) {
    if (IsThere(path + suffix) && !QFile::copy(path + suffix, copied + suffix)) {
      return "it cannot be read";
    }
  }
  try {
    // Runs all the checks of a real opening. Closing may fold the log, but only into the copy,
    // which is deleted with its folder.
    const PrefsFile opened(copied);
  } catch (const FatalError& error) {
    return QString(error.what());
  }
  return std::nullopt;
}

}  // namespace korvel
