#pragma once

#include "core/profile/user_info_response_model.h"
#include "core/requests/server_reply.h"
#include "engine/http/http.h"
#include "engine/scene/component.h"

namespace korvel {

struct EmailVerifyResponseModel {
  int coin = 0;
  KORVEL_RECORD(EmailVerifyResponseModel, coin)
};

struct GiftTokenResponseModel {
  int coin = 0;
  QString message;
  KORVEL_RECORD(GiftTokenResponseModel, coin, message)
};

struct CoinTokenResponseClass {
  std::vector<QString> tokens;  // Those the server confirms.
  KORVEL_RECORD(CoinTokenResponseClass, tokens)
};

// The calls of the account server. The scene's one object keeps the registration in progress.
class ProfileAPI : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // (true, false): registered. (false, false): the player gave up over an invalid inviter's code.
  // (false, true): gave up over another failure. Not called when the player accepts a restore.
  using RegisterCallback = std::function<void(bool ok, bool err)>;

  ProfileAPI() { instance_ = this; }

  // Registers this device, with dialogs of its own. While the start request runs it does nothing,
  // and never answers: see NetworkManager::CheckStartRequesting.
  static void PreRegisterRequest(const QString& source_menu_name, const QString& invite_code,
                                 RegisterCallback callback);
  static void CheckPreRegisterResponse(const UserInfoResponseModel& response,
                                       const QString& source_menu_name, RegisterCallback callback);
  // Saves the account together with its welcome offer and gift.
  static void OnRegister(const UserInfoResponseModel& user_info);
  // The coins that this scene has paid for registering with an inviter's code.
  static int RegisterByInviter() { return instance_->register_by_inviter_; }
  // Shows the server that a request comes from the game on this device: sent by the registrations
  // and the look-up of the device's account.
  static QString RegistrationProof();

  static void CheckPendingCoinTokens();
  static void SendBackupRequest(const QString& backup, const QString& hash);

  // All of these show the loading panel, and leave failures to the caller.
  static void RestoreAccountCheckRequest(ReplyCallback<UserInfoResponseModel> callback);
  static void EmailVerifyRequest(const QString& mail_input, ReplyCallback<QString> callback);
  static void CodeVerifyEmailRequest(const QString& email, const QString& code,
                                     ReplyCallback<EmailVerifyResponseModel> callback);
  static void LoginSendCodeToEmailRequest(const QString& email, ReplyCallback<QString> callback);
  // Its reply is Ok() only with a registered account in it.
  static void LoginUserRequest(const QString& email, const QString& code,
                               ReplyCallback<UserInfoResponseModel> callback);
  static void CheckGiftTokenRequest(const QString& gift_code,
                                    ReplyCallback<GiftTokenResponseModel> callback);
  static void SubmitGiftTokenRequest(const QString& gift_code,
                                     ReplyCallback<GiftTokenResponseModel> callback);

 private:
  static void SendPreRegisterRequest();
  static void ReplaceAccountRequest();
  static void SendInviteCoinGiftDeliveryOnlyOnRegisterByInviterRequest(
      int amount, ReplyCallback<QString> callback);

  static void OfferToRetryRegistration(const ResponseStatusClass& status, Action retry);
  static void ShowRecoverMessage(const UserInfoResponseModel& response);
  static void TakeNewAccount(const UserInfoResponseModel& response);
  static void OnRegisterByInviter(const UserInfoResponseModel& response);
  static void ConfirmInviterCoins();
  static void OnRegisterByInviterFinish();
  static void OnRegisterProcessFinish(bool status, bool err);
  static void RequestRegistration(const QString& route, HttpFields form,
                                  ReplyCallback<UserInfoResponseModel> callback);

  static inline QPointer<ProfileAPI> instance_;

  bool reject_restore_account_ = false;
  int register_by_inviter_ = 0;
  QString inviter_code_;
  RegisterCallback register_callback_;
};

}  // namespace korvel
