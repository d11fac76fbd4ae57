// The making of a backup, which is all that needs the store.

#include "account/backup/backup_document.h"
#include "core/profile/storage_manager.h"
#include "core/time/persian_calendar.h"

namespace korvel {
namespace {

using enum PrefBackupValueTypeEnum;

constexpr int kSeasonsKept = 10;
constexpr int kMonthsKept = 12;

std::vector<PrefBackupClass> GatherEntries(int season_id, QDate tehran_date) {
  std::vector<PrefBackupClass> entries;
  const auto add = [&](const QString& key, PrefBackupValueTypeEnum type) {
    if (!StorageManager::HasKey(key)) return;
    const QString value = type == Int ? QString::number(StorageManager::Load(key, 0))
                                      : StorageManager::Load(key, QString());
    entries.push_back({key, value, type});
  };

  for (int back = 0; back < kSeasonsKept && back <= season_id; ++back) {
    add(StorageManager::SeasonLogPrefix + QString::number(season_id - back), String);
  }
  add(StorageManager::SpecialOfferProfile, String);
  add(StorageManager::DcStartState, Int);
  for (int back = 0; back < kMonthsKept; ++back) {
    add(DailyChallengeMonthKey(ToPersian(AddPersianMonths(tehran_date, -back))), String);
  }
  add(StorageManager::CrossyStartState, Int);
  return entries;
}

}  // namespace

LocalBackupClass GatherBackup(const Profile& profile, QDate tehran_date) {
  LocalBackupClass backup{profile, GatherEntries(profile.Game.SeasonId, tehran_date)};
  Profile& copy = backup.UserProfile;
  copy.Parts.StripForBackup();
  copy.NewOnline = {};
  copy.Game.CurSeasonLog = {};  // It is among the entries.
  return backup;
}

}  // namespace korvel
