#pragma once

#include <QString>
#include <typeindex>

namespace korvel {

struct SeasonLogClass;

// Moves CurrentProfile() to and from the store, where each part has a key of its own. Savers of
// parts that change together belong in one StorageManager::Transaction.
class ProfileHelper {
 public:
  // False, with nothing changed, when no profile was ever saved. A damaged value is reported and
  // takes its default while the others load. Nothing is written.
  static bool LoadProfile();
  // Every part, in one transaction.
  static void SaveProfile();

  // A feature's part, in every slot that the table of parts gives it.
  template <class T>
  static void SavePart() {
    SavePart(typeid(T));
  }
  static void SavePart(std::type_index type);

  static void SaveOnline();
  static void SaveNewOnline();
  static void SaveSeasonId();
  static void SaveLevelId();
  static void SaveLastSeenSeasonId();
  static void SaveLevel();
  static void SavePoint();
  static void SaveMainWordLog();
  static void SaveFoundGlobalExtraWordId();
  static void SaveHintLog();
  static void SaveExtraWordLevel();
  static void SaveFoundExtraWordCount();
  static void SaveLearnedId();
  static void SaveExtraWordLearned();
  static void SaveMessage();
  static void SaveGift();
  static void SaveLevelAlarmLog();
  static void SaveCoin();
  static void SaveProfileVersion();
  static void SaveUnreportedCoinToken();
  static void SaveGiftToken();

  // Logs of which there are many, each under its own key.
  static SeasonLogClass GetSeasonLog(int season_id);  // Empty when missing or damaged.
  static void SaveSeasonLog();  // CurSeasonLog, under the season that is open.
  static void SaveSeasonLog(int season_id, const SeasonLogClass& season_log);
};

}  // namespace korvel
