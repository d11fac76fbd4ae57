#pragma once

#include <QString>
#include <optional>

#include "engine/data/prefs_file.h"

namespace korvel {

// Texts and integers by key, in one SQLite file. A write is durable when it returns.
//
// A write that the disk refuses is logged and kept in memory, where reads find it. It is tried
// again together with each later write, and on closing. So the file may fall behind, but it always
// holds a state that the store has been in.
class KeyValueStore {
 public:
  // Makes the writes of its lifetime land together or not at all. Transactions nest: the outermost
  // one commits.
  class [[nodiscard]] Transaction {
   public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

   private:
    KeyValueStore& store_;
  };

  // Throws FatalError, leaving the file as it is, when it cannot be opened or read. Without a path
  // the store lives in memory alone.
  explicit KeyValueStore(const QString& path, PrefsFile::Journal journal = PrefsFile::Journal::kLog)
      : file_(path, journal) {}
  ~KeyValueStore() { Save(); }

  bool Has(const QString& key) const;
  // Nothing when the key is missing or holds the other type.
  std::optional<QString> GetText(const QString& key) const;
  std::optional<int> GetInt(const QString& key) const;

  void Set(const QString& key, const QString& text) { Change(key, text); }
  void Set(const QString& key, int number) { Change(key, number); }
  void Remove(const QString& key) { Change(key, PrefsFile::Removed()); }
  void Clear();

  // Whether the last write was refused, so that the file lags behind what reads find.
  bool IsBehind() const { return behind_; }
  // Forgets the writes that the disk refused, so that reads find the file again.
  void DropUnsaved() {
    unsaved_ = {};
    behind_ = false;
  }

 private:
  // Nothing when the file is up to date on that key.
  std::optional<PrefsFile::Entry> FindUnsaved(const QString& key) const;
  void Change(const QString& key, PrefsFile::Entry entry);
  void Save();

  mutable PrefsFile file_;
  PrefsFile::Changes unsaved_;
  int open_transactions_ = 0;
  bool behind_ = false;
};

}  // namespace korvel
