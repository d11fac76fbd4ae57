/*
 * Waits two seconds after Initialize, sends a token still in the store, then asks the push client
 * for the current one and subscribes to the store's topic. Each token received is saved, sent to
 * the account server, and deleted from the store once the server answers 204.
 */
#include "core/notifications/push_notification_manager.h"

#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "platform/platform.h"

namespace korvel {
namespace {

constexpr double kStartDelay = 2;
constexpr int kTimeOut = 15;
constexpr int kTokenTaken = 204;

QString WaitingToken() { return StorageManager::Load(StorageManager::PushToken, QString()); }

void RegisterTokenRequest(const QString& token) {
  // For an unregistered player nothing is sent, and the token stays in the store for a later start
  // to try.
  if (!CurrentProfile().NewOnline.IsRegister()) return;
  const auto on_reply = [token](const ServerReply<QString>& reply) {
    const bool taken = reply.Ok() && reply.status.ResponseCode == kTokenTaken;
    // A newer token may be waiting by now.
    if (taken && WaitingToken() == token) StorageManager::Delete(StorageManager::PushToken);
  };
  NewServerAccess::Instance->Request<QString>(NewNetworkConfig::PushUrl(), kTimeOut, on_reply,
                                              /*show_loading=*/false, {{"token", token}});
}

}  // namespace

void PushNotificationManager::Initialize() {
  Invoke(kStartDelay, &PushNotificationManager::InitPushMessaging);
}

void PushNotificationManager::InitPushMessaging() {
  if (StorageManager::HasKey(StorageManager::PushToken)) RegisterTokenRequest(WaitingToken());
  PushClient& push = *Platform::Get().push;
  // Connected before the request below, so that a token that comes at once is not missed.
  push.OnToken.Add(this, &PushNotificationManager::OnTokenReceived);
  push.RequestToken();
  push.SubscribeToTopic(QString("store_") + NewServerAccess::StoreId);
}

void PushNotificationManager::OnTokenReceived(const QString& token) {
  StorageManager::Save(StorageManager::PushToken, token);  // First: the reply may never come.
  RegisterTokenRequest(token);
}

}  // namespace korvel

#include "moc_push_notification_manager.cpp"
