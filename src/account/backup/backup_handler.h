#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

struct UserInfoResponseModel;

// Sends the profile to the account server, and replaces it on a restore or a log-out. Both of those
// rewrite the store in one transaction and reload the scene, which then starts from the store.
class BackupHandler : public Unique<BackupHandler> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Only for a registered player. Unless forced, at most once in five minutes.
  static void SendBackup(bool send_force = false);
  // Set it, and the next backup is skipped. It outlives the scene.
  static bool& IgnoreSendBackup();

  // Switches to that account. If its backup is missing or unreadable, it starts a new game.
  static void RestoreAccount(const UserInfoResponseModel& response);
  // The account has moved to another device. `stage` tells analytics who learned of it.
  static void LogOut(const QString& stage);

 private:
  void OnPause(bool paused) override;

  bool can_send_backup_ = true;
};

}  // namespace korvel
