#pragma once

#include "account/api/profile_api.h"
#include "core/game/hub_services.h"
#include "core/menus/pop_up_menu.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace korvel {

// The account popup: the e-mail address, the player's invitation code, and gift codes. A player
// without an account is registered on the way.
class ProfileMenu : public PopUpDialogBoxMenu<ProfileMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* unSubEmail MEMBER UnSubEmail REQUIRED)
  Q_PROPERTY(QQuickItem* subEmail MEMBER SubEmail REQUIRED)
  Q_PROPERTY(korvel::Label* email MEMBER Email REQUIRED)
  Q_PROPERTY(korvel::InputField* emailInput MEMBER EmailInput REQUIRED)
  Q_PROPERTY(QQuickItem* otherParts MEMBER OtherParts REQUIRED)
  Q_PROPERTY(QQuickItem* invitionBtn MEMBER InvitionBtn REQUIRED)
  Q_PROPERTY(korvel::Label* invitionCodeLabel MEMBER InvitionCodeLabel REQUIRED)
  Q_PROPERTY(korvel::InputField* giftTokenInput MEMBER GiftTokenInput REQUIRED)

 public:
  // Until the menu is next opened.
  void ShowOnlyEmail() { OtherParts->setVisible(false); }

  Q_INVOKABLE void SendEmailBtn();
  Q_INVOKABLE void GetInviteCodeBtnClick();
  Q_INVOKABLE void SubmitGiftToken();
  Q_INVOKABLE void ExitBtn() { OnBackPressed(); }

  QQuickItem* UnSubEmail = nullptr;
  QQuickItem* SubEmail = nullptr;
  Label* Email = nullptr;
  InputField* EmailInput = nullptr;
  QQuickItem* OtherParts = nullptr;  // The invitation code and the gift codes.
  QQuickItem* InvitionBtn = nullptr;
  Label* InvitionCodeLabel = nullptr;  // Shown and hidden with its parent.
  InputField* GiftTokenInput = nullptr;

 private:
  void OnEnable() override;
  void PrepareUI();

  void OnStartReply(const HubServices::StartOutcome& reply);
  void OnPreRegisterResponse(bool status, bool err);
  void OnPreRegisterResponseForGiftToken(bool status, bool err);

  void RequestCode();
  void EmailVerifyCallback(const ServerReply<QString>& reply);
  void VerifyCode(const QString& code);
  void CodeVerifyCallback(const ServerReply<EmailVerifyResponseModel>& reply);
  void OnEmailVerified(int coins);

  QString email_temp_;            // The address being verified.
  bool is_submit_email_ = false;  // An address waits for the registration.
};

}  // namespace korvel
