/*
 * Requires that no text opens as a backup with a forged proof, and that one opened with the right
 * proof holds no negative progress and can be saved.
 */
#include "account/backup/backup_document.h"
#include "fuzz/harness.h"

namespace korvel {

void Fuzz(const QByteArray& input) {
  constexpr int kEncipheredMethod = 0;
  const QString document = QString::fromUtf8(input);
  // Here any outcome will do, as long as the call returns.
  OpenBackup(document, kEncipheredMethod, {});
  Require(!OpenBackup(document, kPlainBackupMethod, "forged"), "a wrong proof is refused");

  const auto backup = OpenBackup(document, kPlainBackupMethod, BackupProof(document));
  if (!backup) return;
  const Profile& profile = backup->UserProfile;
  Require(std::min({profile.Wallet.Coin, profile.Game.SeasonId, profile.Game.LevelId}) >= 0,
          "coins and progress are not negative");
  RequireSavable(*backup);
}

}  // namespace korvel
