#include "durability/saved_game.h"

#include <sqlite3.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "app/session.h"
#include "core/profile/gift_log_class.h"
#include "core/profile/user_info_response_model.h"
#include "engine/core/fatal_error.h"
#include "engine/data/crypto.h"
#include "engine/data/key_value_store.h"

namespace korvel {
namespace {

// The crossword's part, deciphered as the format of its key fixes it: AES-128-CBC under a key
// derived from the default settings, with zero padding, as base64.
QString Deciphered(const std::optional<QString>& stored) {
  constexpr int kIterations = 1000;
  constexpr int kKeyBytes = 16;
  // Derived once, at the first call, and shared by later ones, since the iterations make it slow.
  static const QByteArray key = [] {
    const Settings& settings = DefaultSessionOptions().settings;
    return Pbkdf2HmacSha1(settings.MusicalName.toUtf8(), settings.SaltK.toUtf8(), kIterations,
                          kKeyBytes);
  }();
  static const QByteArray iv = DefaultSessionOptions().settings.VIK.toUtf8();
  const std::optional<QByteArray> cipher = FromBase64(stored.value_or(""));
  // A missing, undecodable or empty value reads as an empty record.
  if (!cipher || cipher->isEmpty()) return "{}";
  // The cipher works on whole blocks of 16 bytes: a text of 20 bytes is stored as 32, with 12
  // zeros at its end that the loop below strips. JSON text does not end in a zero byte, so none of
  // it is lost.
  std::optional<QByteArray> plain = Aes128Cbc(CipherDirection::kDecrypt, *cipher, key, iv);
  if (!plain) return "{}";
  while (plain->endsWith('\0')) plain->chop(1);
  return QString::fromUtf8(*plain);
}

// Each row's columns as texts; nothing when the stand-in has not made the table yet.
std::vector<QStringList> Rows(sqlite3* database, const char* query) {
  std::vector<QStringList> rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, query, -1, &statement, nullptr) != SQLITE_OK) return rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    QStringList& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // A NULL column comes as a null pointer, which fromUtf8 turns into an empty string that
      // toInt later reads as 0.
      row << QString::fromUtf8(
          reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
  }
  // An unfinalized statement would make sqlite3_close refuse to close the database.
  sqlite3_finalize(statement);
  return rows;
}

}  // namespace

SavedGame SavedGame::In(const QString& data_dir, const QString& dc_month_key) {
  const QTemporaryDir copy;
  // The latest commits may still be only in a -wal file, and a -journal is needed to roll back a
  // half-done write, so they are copied under their own names, by which SQLite finds them. A file
  // that does not exist is just not copied.
  for (const QString name : {"prefs.db", "prefs.db-wal", "billing.db", "billing.db-wal",
                             "billing.db-journal", "standin.db", "standin.db-wal"}) {
    QFile::copy(data_dir + '/' + name, copy.filePath(name));
  }
  const KeyValueStore store(copy.filePath("prefs.db"));
  constexpr int kMissing = -1;
  const auto text = [&](const QString& key) { return store.GetText(key).value_or("{}"); };
  const auto number = [&](const char* key) { return store.GetInt(key).value_or(kMissing); };
  // Base64 text: a stored "NTAw" decodes to "500", which the helper below turns into the number
  // 500.
  const auto decoded = [&](const QString& key) {
    return store.Has(key) ? QString::fromUtf8(QByteArray::fromBase64(text(key).toUtf8()))
                          : QString("{}");
  };
  const auto encoded = [&](const char* key) {
    // -1 tells a key that was never written from a saved 0.
    return store.Has(key) ? decoded(key).toInt() : kMissing;
  };
  const QStringList unconsumed = [&] {
    if (!QFile::exists(copy.filePath("billing.db"))) return QStringList();
    try {
      const KeyValueStore ledger(copy.filePath("billing.db"));
      // The order ids are the keys of the object, and its values are not needed.
      return QJsonDocument::fromJson(ledger.GetText("unconsumed").value_or("{}").toUtf8())
          .object()
          .keys();
    } catch (const FatalError&) {  // Copied while the store first writes it.
      return QStringList();
    }
  }();
  const GiftLogClass gift = FromJson<GiftLogClass>(text("gi")).value();
  const PurchaseLogClass purchases = FromJson<PurchaseLogClass>(text("pul")).value();
  int server_gems = 0;
  std::vector<UnbookedGemOrderClass> booked_gems;
  if (QFile::exists(copy.filePath("standin.db"))) {
    sqlite3* server = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is not made, while write access lets SQLite
    // recover from a copied log.
    if (sqlite3_open_v2(qPrintable(copy.filePath("standin.db")), &server, SQLITE_OPEN_READWRITE,
                        nullptr) == SQLITE_OK) {
      for (const QStringList& row : Rows(server, "SELECT gems FROM online_players")) {
        server_gems += row[0].toInt();
      }
      for (const QStringList& row : Rows(server, "SELECT order_id, gems FROM gem_orders")) {
        booked_gems.push_back({.order_id = row[0], .gems = row[1].toInt()});
      }
    }
    // A failed open can still leave a handle to be closed, and closing a null one does nothing.
    sqlite3_close(server);
  }
  return {
      .has_account = FromJson<UserInfoResponseModel>(text("nop")).value().IsRegister(),
      .coins = encoded("co"),
      .game = {.SeasonId = encoded("si"),
               .LevelId = encoded("li"),
               .LastSeenSeasonId = number("lss"),
               .MainWordLog = FromJson<MainWordLogClass>(text("mw")).value(),
               .SeasonLog = {FromJson<SeasonLogClass>(text("sl2")).value(),
                             FromJson<SeasonLogClass>(text("sl3")).value()},
               .HintLog = FromJson<HintLogClass>(text("hl")).value(),
               .ExtraWordLevel = number("ewl"),
               .FoundExtraWordCount = number("fewc"),
               .Point = encoded("po"),
               .Level = encoded("lv")},
      .dc_day = FromJson<DCCurDayLogClass>(decoded("dccd")).value(),
      .dc_month = FromJson<DCLogMonthModel>(decoded(dc_month_key)).value(),
      .level_videos = gift.WatchLevelVideoCount,
      .credited_orders = purchases.CreditedOrders,
      .unconsumed_orders = {unconsumed.begin(), unconsumed.end()},
      .daily_wheel_day = gift.LastDailyRewardTimestamp,
      .kept_wheel_coins = QJsonDocument::fromJson(text("kws").toUtf8()).object()["coins"].toInt(),
      .crossword = FromJson<CrossyProfileClass>(Deciphered(store.GetText("crp"))).value(),
      .unbooked_gems = purchases.UnbookedGems,
      .server_gems = server_gems,
      .booked_gems = booked_gems};
}

}  // namespace korvel
