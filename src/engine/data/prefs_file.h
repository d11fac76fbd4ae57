#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/fatal_error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace korvel {

// The folder will not take a new file: it is read-only, or the disk is full.
class FolderRefusesWriting : public FatalError {
 public:
  using FatalError::FatalError;
};

// The SQLite file behind a KeyValueStore, readable by its owner alone. Only a file that this class
// made is ever written: one that lacks the store's table, such as another program's or one of no
// bytes at all, counts as damaged.
class PrefsFile {
 public:
  // How a write is kept whole through a crash. A log lets writes be quick; a rollback journal
  // leaves nothing beside the file once a write is done, and thus no log that could be lost.
  enum class Journal { kLog, kRollback };

  struct Removed {};
  using Entry = std::variant<Removed, int, QString>;

  struct Changes {
    bool IsEmpty() const { return !clear_first && entries.empty(); }

    bool clear_first = false;
    std::map<QString, Entry> entries;
  };

  // Throws FatalError, leaving the file as it is, when it cannot be opened or read, and
  // FolderRefusesWriting when there is none and none can be made. Without a path the store lives
  // in memory alone.
  explicit PrefsFile(const QString& path, Journal journal = Journal::kLog);
  ~PrefsFile();
  Q_DISABLE_COPY_MOVE(PrefsFile)

  bool Has(const QString& key);
  std::optional<QString> GetText(const QString& key);
  std::optional<int> GetInt(const QString& key);

  // All of them, durably; or else none, and the reason is logged.
  bool Write(const Changes& changes);

 private:
  // A statement at its first row, if it has one. Letting go of it readies it for its next use.
  using Row = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
  enum class Access { kShared, kExclusive, kReadOnly };

  // Why the file cannot be used in that way, if it cannot.
  std::optional<QString> Open(const QString& path, Access access);
  // The table is made apart, and the file is moved into place whole, so that a file at `path`
  // without the table was never the game's, even after a kill in the middle of making it.
  void MakeNew(const QString& path) const;
  void Close();
  Row Find(const QString& key, int type);
  bool WriteEntry(const QString& key, const Entry& entry);
  template <class... Args>
  Row Prepare(const char* sql, const Args&... args);
  template <class... Args>
  Row Query(const char* sql, const Args&... args);
  template <class... Args>
  bool Run(const char* sql, const Args&... args);
  QString LastError() const;

  const char* JournalPragma() const;

  Journal journal_;
  sqlite3* handle_ = nullptr;
  std::map<const char*, sqlite3_stmt*> prepared_;  // By the address of the literal.
};

// Moves the file at `path`, and the log and index beside it, out of the way of a new store: to
// PATH.damaged-YYYY-MM-DDTHH-MM-SS, by the local time of `when`, with the same suffixes, so that
// SQLite can still open them together. Returns the new path, or nothing when there was nothing to
// move. Throws FatalError, leaving the files where they were, when they cannot be moved.
QString SetAsideDamaged(const QString& path, const QDateTime& when);

// Why the store at `path` would not open whole, found on a copy, so that SQLite never folds a log
// into a damaged file before it can be set aside; nothing when it is sound or not there. A log cut
// short, which SQLite would pass over, counts as damage.
std::optional<QString> FindDamage(const QString& path);

}  // namespace korvel
