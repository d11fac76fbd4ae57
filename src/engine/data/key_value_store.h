#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace korvel {

// Texts and integers by key, in one SQLite file. A write is durable when it returns. A write that
// fails is logged and changes nothing.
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

  // Throws FatalError, leaving the file as it is, when it cannot be opened or read.
  explicit KeyValueStore(const QString& path);
  ~KeyValueStore();

  bool Has(const QString& key) const;
  // Nothing when the key is missing or holds the other type.
  std::optional<QString> GetText(const QString& key) const;
  std::optional<int> GetInt(const QString& key) const;

  void Set(const QString& key, const QString& text);
  void Set(const QString& key, int number);
  void Remove(const QString& key);
  void Clear();

 private:
  class Database;
  std::unique_ptr<Database> db_;
};

}  // namespace korvel
