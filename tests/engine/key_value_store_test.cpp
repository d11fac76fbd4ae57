/*
 * Checks a key-value store kept in an SQLite file by comparing what the store answers with what a
 * second connection reads from that file. The second connection sees committed data alone, which
 * shows when a write really lands. The tests go from plain writes through nested transactions and
 * refused writes to files that are damaged or left by a crash.
 */
#include "engine/data/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <optional>

#include "support/error_log.h"
#include "support/fatal_error_matcher.h"
#include "support/files.h"
#include "support/printers.h"

namespace korvel {
namespace {

class KeyValueStoreTest : public testing::Test {
 protected:
  // Runs SQL as an outside script would, and gives the first value of the last row.
  QString Sql(const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(qPrintable(path_), &db);
    QString result;
    // Runs once for each row and overwrites the value before it; returning 0 lets the query go on.
    const auto keep = [](void* out, int, char** row, char**) {
      *static_cast<QString*>(out) = row[0];
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql, keep, &result, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return result;
  }

  QString Rows() {
    // quote() tells a number from text, as in number=12 and text='12'. With no rows the result is
    // NULL, which comes back as an empty string.
    return Sql(
        "SELECT group_concat(key || '=' || quote(value), ' ') FROM (SELECT * FROM prefs ORDER BY "
        "key)");
  }

  QTemporaryDir folder_;
  // Initialised from folder_, so it must stay declared after it.
  const QString path_ = folder_.filePath("prefs.db");
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirTypesAndAreInTheFileAtOnce) {
  KeyValueStore store(path_);
  store.Set("number", 12);
  store.Set("text", "12");
  store.Set("it's", "سنگ");
  store.Set("empty", QString());
  EXPECT_EQ(Rows(), "empty='' it's='سنگ' number=12 text='12'");

  EXPECT_EQ(store.GetInt("number"), 12);
  EXPECT_EQ(store.GetText("it's"), "سنگ");
  EXPECT_FALSE(store.GetInt("text"));
  EXPECT_FALSE(store.GetText("number"));

  store.Remove("text");
  EXPECT_FALSE(store.Has("text"));
  EXPECT_TRUE(store.Has("empty"));
  store.Clear();
  EXPECT_EQ(Rows(), "");
}

TEST_F(KeyValueStoreTest, TheOutermostTransactionCommits) {
  KeyValueStore store(path_);
  {
    const KeyValueStore::Transaction outer(store);
    store.Set("a", 1);
    {
      const KeyValueStore::Transaction inner(store);
      store.Set("b", 2);
    }
    // The store sees its own open transaction, while the file shows nothing until the outer scope
    // ends.
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_EQ(Rows(), "");
  }
  EXPECT_EQ(Rows(), "a=1 b=2");
}

TEST_F(KeyValueStoreTest, ARefusedWriteIsLoggedWithoutItsValueAndNoLaterOneOvertakesIt) {
  KeyValueStore store(path_);
  store.Set("gone", 0);
  store.Set("kept", 0);
  // Refuses the key 'bad' alone, so any other write that stays out of the file is held back by the
  // store.
  Sql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'bad' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  const ErrorLog log;

  store.Set("bad", "secret");
  EXPECT_EQ(log.Lines(), QStringList{"Saving failed: disk full"});

  store.Set("after", 1);
  store.Remove("gone");
  EXPECT_EQ(Rows(), "gone=0 kept=0");
  EXPECT_TRUE(store.IsBehind());
  // Reads put the pending writes on top of the file: "bad" has its value and "gone" is already
  // absent.
  EXPECT_EQ(store.GetText("bad"), "secret");
  EXPECT_FALSE(store.GetInt("bad"));
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_EQ(store.GetInt("kept"), 0);

  Sql("DROP TRIGGER refuse");
  // One accepted write brings the backlog in with it, the removal of "gone" included.
  store.Set("later", 2);
  EXPECT_EQ(Rows(), "after=1 bad='secret' kept=0 later=2");
  EXPECT_FALSE(store.IsBehind());
}

TEST_F(KeyValueStoreTest, ADamagedFileIsNamedAndLeftUntouched) {
  {
    KeyValueStore store(path_);
    for (int i = 0; i < 8; ++i) store.Set(QString::number(i), QString(3000, 'x'));
  }
  // Read once the store is closed, since SQLite moves its log into the main file when the last
  // connection closes.
  const QByteArray whole = ReadFile(path_);
  constexpr int kPage = 4096;
  // Broken in turn are the header, the length and one inner page, which leaves the header good.
  const QByteArray damaged[] = {"not a database, though long enough to be read as one",
                                whole.first(whole.size() / 2),
                                QByteArray(whole).replace(kPage, kPage, QByteArray(kPage, '\xff'))};
  for (const QByteArray& bytes : damaged) {
    WriteFile(path_, bytes);
    EXPECT_THAT([&] { KeyValueStore store(path_); }, FailsNaming("prefs.db"));
    EXPECT_TRUE(ReadFile(path_) == bytes);
  }
}

TEST_F(KeyValueStoreTest, AStoreSetAsideTakesItsLogAlongAndNeverTakesAnothersName) {
  std::optional<KeyValueStore> store(path_);
  store->Set("coins", 5);
  // As a crash leaves it, with the last save in the log.
  const FileContents crashed = ReadFiles(folder_.path());
  // Closing would fold the log into the database and remove it, so the copied files are put back
  // afterwards.
  store.reset();
  WriteFiles(crashed);
  ASSERT_TRUE(QFile::exists(path_ + "-wal"));

  const QDateTime when(QDate(2025, 3, 20), QTime(8, 5, 9));
  const QString aside = SetAsideDamaged(path_, when);
  EXPECT_EQ(aside, path_ + ".damaged-2025-03-20T08-05-09");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
            QStringList({"prefs.db.damaged-2025-03-20T08-05-09",
                         "prefs.db.damaged-2025-03-20T08-05-09-shm",
                         "prefs.db.damaged-2025-03-20T08-05-09-wal"}));
  // SQLite finds a log by the database's name, so the value can be read only if both were renamed
  // alike.
  EXPECT_EQ(KeyValueStore(aside).GetInt("coins"), 5);

  WriteFile(path_, "damaged again");
  // The same moment gives a name already in use, hence the suffix.
  EXPECT_EQ(SetAsideDamaged(path_, when), aside + "-2");
  EXPECT_TRUE(ReadFile(aside + "-2") == "damaged again");
  EXPECT_EQ(SetAsideDamaged(path_, when), QString()) << "nothing is left to move";
}

}  // namespace
}  // namespace korvel
