#include "account/api/profile_api.h"

#include "account/backup/backup_document.h"
#include "account/backup/backup_handler.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/storage_manager.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace korvel {
namespace {

constexpr int kTimeOut = 15;
constexpr int kBackupTimeOut = 20;
constexpr int kLoginTimeOut = 60;
constexpr int kGiftTimeOut = 10;

using Field = HttpFields::value_type;

Field DeviceId() { return {"device_id", Platform::Get().device->UniqueIdentifier()}; }
Field OsType() { return {"os_type", NewServerAccess::OsType}; }
Field DeviceModel() { return {"dm", Platform::Get().device->Model()}; }
Field Proof() { return {"hash", ProfileAPI::RegistrationProof()}; }
Field EmailAddress(const QString& email) { return {"email_address", email.toLower()}; }

template <class T>
void Post(const QString& route, const HttpFields& form, ReplyCallback<T> callback,
          int time_out = kTimeOut, bool show_loading = true) {
  NewServerAccess::Instance->Request(NewNetworkConfig::ProfileUrl() + route, time_out,
                                     std::move(callback), show_loading, form);
}

template <class T>
void Get(const QString& route, const HttpFields& query, ReplyCallback<T> callback, int time_out) {
  NewServerAccess::Instance->GetRequest(NewNetworkConfig::ProfileUrl() + route, time_out,
                                        std::move(callback), /*show_loading=*/true, query);
}

// An account without a token is no use, and restoring it would only wipe the player's game.
ReplyCallback<UserInfoResponseModel> NeedingToken(ReplyCallback<UserInfoResponseModel> callback) {
  return [callback = std::move(callback)](ServerReply<UserInfoResponseModel> reply) {
    if (reply.result && !reply.result->IsRegister()) reply.result.reset();
    callback(reply);
  };
}

void GiftRequest(const QString& route, const QString& gift_code,
                 ReplyCallback<GiftTokenResponseModel> callback) {
  const QString now = QString::number(Runtime::Get().Clock().UtcNow().toSecsSinceEpoch());
  Get(route + QUrl::toPercentEncoding(gift_code), {{"token", now}}, std::move(callback),
      kGiftTimeOut);
}

void OnDeliverCoinTokenResponse(const ServerReply<CoinTokenResponseClass>& reply) {
  if (!reply.Ok()) return;  // The tokens go out again with the next check.
  WalletClass& wallet = CurrentProfile().Wallet;
  for (const QString& token : reply.result->tokens) {
    // Two deliveries may be on their way with the same token.
    if (std::ranges::count(wallet.GiftTokens, token) == 0) wallet.GiftTokens.push_back(token);
    std::erase(wallet.UnreportedCoinTokens, token);
  }
  const StorageManager::Transaction together;
  ProfileHelper::SaveGiftToken();
  ProfileHelper::SaveUnreportedCoinToken();
}

void BackupSendCallBack(const ServerReply<QString>& reply) {
  if (reply.status.ResponseCode == kHttpForbidden) BackupHandler::LogOut("sendBackup");
}

}  // namespace

QString ProfileAPI::RegistrationProof() {
  return NewServerAccess::Sum(DeviceId().second + NewServerAccess::OsType +
                              Settings::Get().LocalMessage);
}

void ProfileAPI::RequestRegistration(const QString& route, HttpFields form,
                                     ReplyCallback<UserInfoResponseModel> callback) {
  form.insert(form.begin(), {DeviceId(), OsType()});
  const QString& inviter_code = instance_->inviter_code_;
  if (!inviter_code.isEmpty()) form.emplace_back("invite_code", inviter_code.toLower());
  form.insert(form.end(), {DeviceModel(), Proof()});
  Post(route + "?vas=0", form, NeedingToken(std::move(callback)));
}

void ProfileAPI::SendInviteCoinGiftDeliveryOnlyOnRegisterByInviterRequest(
    int amount, ReplyCallback<QString> callback) {
  Post("accounts/clear-invite-coin", {{"amount", QString::number(amount)}}, std::move(callback));
}

void ProfileAPI::CheckPendingCoinTokens() {
  const std::vector<QString>& tokens = CurrentProfile().Wallet.UnreportedCoinTokens;
  if (tokens.empty()) return;
  Post<CoinTokenResponseClass>("accounts/coin-tokens/deliver", {{"tokens", ToJson(tokens)}},
                               OnDeliverCoinTokenResponse, kTimeOut, /*show_loading=*/false);
}

void ProfileAPI::SendBackupRequest(const QString& backup, const QString& hash) {
  Post<QString>("accounts/save-backup",
                {{"backup", backup},
                 {"method", QString::number(kPlainBackupMethod)},
                 {"application_id", hash}},
                BackupSendCallBack, kBackupTimeOut, /*show_loading=*/false);
}

// Its reply carries the account's token, so the device proves itself as when it registers.
void ProfileAPI::RestoreAccountCheckRequest(ReplyCallback<UserInfoResponseModel> callback) {
  Get("accounts/backups", {DeviceId(), OsType(), DeviceModel(), Proof()}, std::move(callback),
      kTimeOut);
}

void ProfileAPI::EmailVerifyRequest(const QString& mail_input, ReplyCallback<QString> callback) {
  Post("auth/emailVerify", {EmailAddress(mail_input)}, std::move(callback));
}

void ProfileAPI::CodeVerifyEmailRequest(const QString& email, const QString& code,
                                        ReplyCallback<EmailVerifyResponseModel> callback) {
  Post("auth/emailVerify/otpVerify", {EmailAddress(email), {"code", code}, DeviceId()},
       std::move(callback));
}

void ProfileAPI::LoginSendCodeToEmailRequest(const QString& email,
                                             ReplyCallback<QString> callback) {
  Post("auth/otp", {EmailAddress(email)}, std::move(callback));
}

void ProfileAPI::LoginUserRequest(const QString& email, const QString& code,
                                  ReplyCallback<UserInfoResponseModel> callback) {
  Post("auth/otp/verify", {EmailAddress(email), DeviceId(), {"code", code}, DeviceModel()},
       NeedingToken(std::move(callback)), kLoginTimeOut);
}

void ProfileAPI::CheckGiftTokenRequest(const QString& gift_code,
                                       ReplyCallback<GiftTokenResponseModel> callback) {
  GiftRequest("accounts/gifts/check/", gift_code, std::move(callback));
}

void ProfileAPI::SubmitGiftTokenRequest(const QString& gift_code,
                                        ReplyCallback<GiftTokenResponseModel> callback) {
  GiftRequest("accounts/gifts/", gift_code, std::move(callback));
}

}  // namespace korvel

#include "moc_profile_api.cpp"
