#include "account/backup/backup_document.h"

#include "core/profile/abc.h"
#include "core/settings/settings.h"
#include "engine/data/crypto.h"

namespace korvel {
namespace {

const QString& Salt() { return Settings::Get().ShowLoading; }

}  // namespace

QString BackupProof(const QString& document) { return Md5Hex(document + Salt()); }

std::optional<LocalBackupClass> ParseBackup(const QString& document) {
  std::optional<LocalBackupClass> backup = FromJson<LocalBackupClass>(document);
  if (!backup) return std::nullopt;
  Profile& profile = backup->UserProfile;
  GameProfileClass& game = profile.Game;
  for (int* number : {&game.SeasonId, &game.LevelId, &game.LastSeenSeasonId, &game.ExtraWordLevel,
                      &game.FoundExtraWordCount, &game.Point, &game.Level, &profile.Wallet.Coin}) {
    *number = std::max(0, *number);
  }
  return backup;
}

std::optional<LocalBackupClass> OpenBackup(const QString& data, int method, const QString& hash) {
  if (method != kPlainBackupMethod) return ParseBackup(ABC::De(data, Salt()).value_or(QString()));
  return hash == BackupProof(data) ? ParseBackup(data) : std::nullopt;
}

}  // namespace korvel
