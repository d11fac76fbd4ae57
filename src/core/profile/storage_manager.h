#pragma once

#include <QString>
#include <optional>

#include "engine/data/key_value_store.h"
#include "engine/data/record.h"

namespace korvel {

// The game's door to the store, and the table of its keys. A read never fails: what is missing or
// damaged gives the caller's default. A write is durable at once, or is logged as failed and
// tried again with the next.
class StorageManager {
 public:
  static constexpr char SeasonLogPrefix[] = "sl";
  static constexpr char Online[] = "op";
  static constexpr char EnSeasonId[] = "si";
  static constexpr char EnLevelId[] = "li";
  static constexpr char LastSeenSeasonId[] = "lss";
  static constexpr char EnPoint[] = "po";
  static constexpr char EnLevel[] = "lv";
  static constexpr char MainWordLog[] = "mw";
  static constexpr char FoundGlobalExtraWordId[] = "fgew";
  static constexpr char HintLog[] = "hl";
  static constexpr char ExtraWordLevel[] = "ewl";
  static constexpr char FoundExtraWordCount[] = "fewc";
  static constexpr char LearnedId[] = "lei";
  static constexpr char ExtraWordLearned[] = "ewle";
  static constexpr char Message[] = "ms";
  static constexpr char Gift[] = "gi";
  static constexpr char RateLog[] = "rl";
  static constexpr char EnCoin[] = "co";
  static constexpr char ProfileVersion[] = "pv";
  static constexpr char DcCurDay[] = "dccd";
  static constexpr char DcLogPrefix[] = "dc-";
  static constexpr char DcStartState[] = "dcss";
  static constexpr char CampLogPrefix[] = "cmn_";
  static constexpr char CrossyProfile[] = "crp";
  static constexpr char NewOnlineProfile[] = "nop";
  static constexpr char CrossyStartState[] = "crss";
  static constexpr char GiftTokens[] = "gt";
  static constexpr char UnredeemedGiftCodes[] = "ugc";
  static constexpr char OnlineGame[] = "onlg";
  static constexpr char SpecialOfferProfile[] = "spop";
  static constexpr char UnreportedCoinTokens[] = "urgt";
  static constexpr char OnlineReport[] = "onr";
  static constexpr char PushToken[] = "ptk";
  static constexpr char SubmitIdentityPromtSeasonId[] = "sip";
  static constexpr char PurchaseLog[] = "pul";
  static constexpr char KeptWheelSpin[] = "kws";

  // The writes made while one lives land together or not at all. Never hold one across a wait.
  class [[nodiscard]] Transaction : KeyValueStore::Transaction {
   public:
    Transaction();
  };

  static bool HasKey(const QString& key);
  // Whether a refused write still waits for the disk: what reads find is not yet safe.
  static bool IsBehind();
  static void Delete(const QString& key);

  static QString Load(const QString& key, const QString& def_value);
  static int Load(const QString& key, int def_value);
  static void Save(const QString& key, const QString& value);
  static void Save(const QString& key, int value);

  // Stored as base64.
  static void Encode(const QString& key, const QString& value);
  static QString Decode(const QString& key, const QString& def_value);
  static std::optional<QString> Decode(const QString& value);
  static std::optional<int> DecodeInt(const QString& key);

  // Stored enciphered with ABC.
  static void En(const QString& key, const QString& value, const QString& password);
  static QString De(const QString& key, const QString& def_value, const QString& password);

  template <Record T>
  static QString ToJson(const T& record) {
    return korvel::ToJson(record);
  }

  // Text that is no T is reported.
  template <Record T>
  static std::optional<T> FromJson(const QString& value) {
    std::optional<T> record = korvel::FromJson<T>(value);
    if (!record) ReportBadJson(T::kRecordName, value);
    return record;
  }

 private:
  static void ReportBadJson(const QString& type, const QString& value);
};

}  // namespace korvel
