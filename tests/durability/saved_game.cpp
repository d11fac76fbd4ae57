#include "durability/saved_game.h"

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
#include "rewards/shop/purchase/purchase_log_class.h"

namespace korvel {
namespace {

// The crossword's part, deciphered as the format of its key fixes it: AES-128-CBC under a key
// derived from the default settings, with zero padding, as base64.
QString Deciphered(const std::optional<QString>& stored) {
  constexpr int kIterations = 1000;
  constexpr int kKeyBytes = 16;
  static const QByteArray key = [] {
    const Settings& settings = DefaultSessionOptions().settings;
    return Pbkdf2HmacSha1(settings.MusicalName.toUtf8(), settings.SaltK.toUtf8(), kIterations,
                          kKeyBytes);
  }();
  static const QByteArray iv = DefaultSessionOptions().settings.VIK.toUtf8();
  const std::optional<QByteArray> cipher = FromBase64(stored.value_or(""));
  if (!cipher || cipher->isEmpty()) return "{}";
  std::optional<QByteArray> plain = Aes128Cbc(CipherDirection::kDecrypt, *cipher, key, iv);
  if (!plain) return "{}";
  while (plain->endsWith('\0')) plain->chop(1);
  return QString::fromUtf8(*plain);
}
}  // namespace

SavedGame SavedGame::In(const QString& data_dir, const QString& dc_month_key) {
  const QTemporaryDir copy;
  for (const QString name : {"prefs.db", "prefs.db-wal", "billing.db", "billing.db-wal"}) {
    QFile::copy(data_dir + '/' + name, copy.filePath(name));
  }
  const KeyValueStore store(copy.filePath("prefs.db"));
  constexpr int kMissing = -1;
  const auto text = [&](const QString& key) { return store.GetText(key).value_or("{}"); };
  const auto number = [&](const char* key) { return store.GetInt(key).value_or(kMissing); };
  const auto decoded = [&](const QString& key) {
    return store.Has(key) ? QString::fromUtf8(QByteArray::fromBase64(text(key).toUtf8()))
                          : QString("{}");
  };
  const auto encoded = [&](const char* key) {
    return store.Has(key) ? decoded(key).toInt() : kMissing;
  };
  const QStringList unconsumed = [&] {
    if (!QFile::exists(copy.filePath("billing.db"))) return QStringList();
    try {
      const KeyValueStore ledger(copy.filePath("billing.db"));
      return QJsonDocument::fromJson(ledger.GetText("unconsumed").value_or("{}").toUtf8())
          .object()
          .keys();
    } catch (const FatalError&) {  // Copied while the store first writes it.
      return QStringList();
    }
  }();
  const GiftLogClass gift = FromJson<GiftLogClass>(text("gi")).value();
  return {.has_account = FromJson<UserInfoResponseModel>(text("nop")).value().IsRegister(),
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
          .credited_orders = FromJson<PurchaseLogClass>(text("pul")).value().CreditedOrders,
          .unconsumed_orders = {unconsumed.begin(), unconsumed.end()},
          .daily_wheel_day = gift.LastDailyRewardTimestamp,
          .crossword = FromJson<CrossyProfileClass>(Deciphered(store.GetText("crp"))).value()};
}

}  // namespace korvel
