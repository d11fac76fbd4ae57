#pragma once

#include "core/menus/menu.h"
#include "core/profile/user_info_response_model.h"
#include "core/requests/server_reply.h"

namespace korvel {

// The first screen on a new device: is the player new, or is there an account to bring back?
class EnteranceAccountCheckMenu : public SimpleMenu<EnteranceAccountCheckMenu> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackPressed() override {}

  Q_INVOKABLE void NewAccount();
  Q_INVOKABLE void UserLoginBtnClick();

  // Asks for an e-mail address, with `email_address` filled in, and then for the code mailed to it.
  void StartEmailLoginProcess(const QString& email_address = {});

  UserInfoResponseModel CacheResponse;  // The account that the server holds for this device.
  QString CacheLoginEmailAddress;       // Where the login code went.

 private:
  using AccountReply = ServerReply<UserInfoResponseModel>;

  void LookUpAccount();
  void RestoreAccountCheckCallBack(const AccountReply& reply);
  void RequestCode(const QString& email_address);
  void LoginSendVerifyCodeCallback(const ServerReply<QString>& reply);
  void LogIn(const QString& code);
  void LogindUserCallBack(const AccountReply& reply);
};

}  // namespace korvel
