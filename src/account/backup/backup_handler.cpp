#include "account/backup/backup_handler.h"

#include "account/api/profile_api.h"
#include "account/backup/backup_document.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/korvel_build_info.h"
#include "core/chrome/loading_panel.h"
#include "core/dialog/dialog.h"
#include "core/game/game_manager.h"
#include "core/profile/profile_helper.h"
#include "core/profile/storage_manager.h"
#include "core/requests/new_server_access.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"

namespace korvel {
namespace {

constexpr double kCoolDown = 300;

struct BackupFlags {
  bool ignore_next = false;
};

// Of all that is stored, only the push token belongs to the phone and not to the player.
void ResetPrefs() {
  const StorageManager::Transaction together;
  const QString push_token = StorageManager::Load(StorageManager::PushToken, QString());
  Runtime::Get().Store().Clear();
  if (!push_token.isEmpty()) StorageManager::Save(StorageManager::PushToken, push_token);
}

void ReplaceProfile(Profile profile) {
  NewServerAccess::Instance->DropPendingRequests();
  ResetPrefs();
  CurrentProfile() = std::move(profile);
}

void WriteEntry(const PrefBackupClass& entry) {
  if (entry.Type == PrefBackupValueTypeEnum::String) {
    return StorageManager::Save(entry.Key, entry.Value);
  }
  bool is_number = false;
  const int number = entry.Value.toInt(&is_number);
  if (is_number) StorageManager::Save(entry.Key, number);
}

void RestoreBackup(const LocalBackupClass& backup) {
  ReplaceProfile(backup.UserProfile);
  ProfileHelper::SaveProfile();
  std::ranges::for_each(backup.PrefBackups, WriteEntry);
}

void ReloadScene() {
  LoadingPanel::Instance->Show();
  Stage::Get().ReloadScene();
}

}  // namespace

void BackupHandler::OnPause(bool paused) {
  if (paused) SendBackup();
}

bool& BackupHandler::IgnoreSendBackup() { return Runtime::State<BackupFlags>().ignore_next; }

void BackupHandler::SendBackup(bool send_force) {
  BackupHandler* handler = BackupHandler::Instance;
  if (!handler->can_send_backup_ && !send_force) return;
  if (std::exchange(IgnoreSendBackup(), false) || !CurrentProfile().NewOnline.IsRegister()) return;

  const QString document =
      ToJson(GatherBackup(CurrentProfile(), GameManager::GetDateTime().date()));
  ProfileAPI::SendBackupRequest(document, BackupProof(document));
  if (send_force) return;
  handler->can_send_backup_ = false;
  handler->Invoke(kCoolDown, [handler] { handler->can_send_backup_ = true; });
}

void BackupHandler::RestoreAccount(const UserInfoResponseModel& response) {
  const std::optional<LocalBackupClass> backup =
      OpenBackup(response.backup, response.backup_method, response.backup_hash);
  {
    const StorageManager::Transaction together;
    RestoreBackup(backup.value_or(LocalBackupClass()));
    ProfileAPI::OnRegister(response);
  }
  if (backup) GameManager::IgnoreUpgradeGift() = true;
  ReloadScene();
}

void BackupHandler::LogOut(const QString& stage) {
  AnalyticsManager::DesignEvent("Profile:LogOut:" + stage + ':' + KorvelBuildInfo::GetBuildInfo());
  ReplaceProfile({});  // Not saved, so the next start is a first start.
  ShowDialog(
      {.message = LanguageManager::GetText(Texts::BH_AccountMoved), .on_close = ReloadScene});
}

}  // namespace korvel

#include "moc_backup_handler.cpp"
