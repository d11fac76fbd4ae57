#pragma once

#include <QDate>
#include <optional>

#include "core/profile/profile.h"

namespace korvel {

// JSON with a proof. A backup of any other method is enciphered, and has none.
inline constexpr int kPlainBackupMethod = 1;

enum class PrefBackupValueTypeEnum { Int, String };

// A stored entry that is no part of the profile.
struct PrefBackupClass {
  QString Key;
  QString Value;  // In decimal for an Int.
  PrefBackupValueTypeEnum Type = PrefBackupValueTypeEnum::Int;
  KORVEL_RECORD(PrefBackupClass, Key, Value, Type)
};

struct LocalBackupClass {
  Profile UserProfile;
  std::vector<PrefBackupClass> PrefBackups;
  KORVEL_RECORD(LocalBackupClass, UserProfile, PrefBackups)
};

// A backup of `profile`, without its account, and of the stored logs that are recent on that day.
LocalBackupClass GatherBackup(const Profile& profile, QDate tehran_date);

QString BackupProof(const QString& document);

// Nothing for a text that is no backup. Counts and positions below zero come back as zero.
std::optional<LocalBackupClass> ParseBackup(const QString& document);
// The same for a backup as the server returns it; nothing, too, when its proof is wrong.
std::optional<LocalBackupClass> OpenBackup(const QString& data, int method, const QString& hash);

}  // namespace korvel
