#include "durability/saved_game.h"

#include <QFile>
#include <QTemporaryDir>

#include "core/profile/gift_log_class.h"
#include "core/profile/user_info_response_model.h"
#include "engine/data/key_value_store.h"

namespace korvel {

SavedGame SavedGame::In(const QString& data_dir, const QString& dc_month_key) {
  const QTemporaryDir copy;
  for (const QString name : {"prefs.db", "prefs.db-wal"}) {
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
          .daily_wheel_day = FromJson<GiftLogClass>(text("gi")).value().LastDailyRewardTimestamp};
}

}  // namespace korvel
