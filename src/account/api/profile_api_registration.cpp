// The course of a registration, from the request to the one call of its callback.

#include "account/api/profile_api.h"
#include "account/backup/backup_handler.h"
#include "account/invitations/invition_menu.h"
#include "core/analytics/analytics_manager.h"
#include "core/dialog/dialog.h"
#include "core/game/hub_services.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/requests/retry_dialog.h"
#include "core/text/fa.h"
#include "core/time/unix_time.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

using AccountReply = ServerReply<UserInfoResponseModel>;

}  // namespace

void ProfileAPI::PreRegisterRequest(const QString& /*source_menu_name*/, const QString& invite_code,
                                    RegisterCallback callback) {
  if (AskHub(Hub().start_request_running)) return;
  instance_->inviter_code_ = invite_code;
  instance_->register_callback_ = std::move(callback);
  instance_->reject_restore_account_ ? ReplaceAccountRequest() : SendPreRegisterRequest();
}

void ProfileAPI::SendPreRegisterRequest() {
  HttpFields form;
  if (const OnlineProfileClass& legacy = CurrentProfile().Online; legacy.IsRegister()) {
    form = {{"old_user_id", legacy.UserId}, {"invite_code", legacy.InvitionCode}};
  }
  RequestRegistration("accounts/pre_register", form, [](const AccountReply& reply) {
    if (!reply.Ok()) return OfferToRetryRegistration(reply.status, SendPreRegisterRequest);
    CheckPreRegisterResponse(*reply.result, {}, instance_->register_callback_);
  });
}

void ProfileAPI::ReplaceAccountRequest() {
  RequestRegistration("accounts", {}, [](const AccountReply& reply) {
    if (!reply.Ok()) return OfferToRetryRegistration(reply.status, ReplaceAccountRequest);
    TakeNewAccount(*reply.result);
  });
}

void ProfileAPI::OfferToRetryRegistration(const ResponseStatusClass& status, Action retry) {
  const bool code_is_invalid = status.ResponseCode == kHttpBadRequest;
  ShowRetryDialog(
      status, std::move(retry), [=] { OnRegisterProcessFinish(false, !code_is_invalid); },
      code_is_invalid ? Texts::Prof_CodeInvalid : Texts::AnErrorOccurred);
}

void ProfileAPI::CheckPreRegisterResponse(const UserInfoResponseModel& response,
                                          const QString& /*source_menu_name*/,
                                          RegisterCallback callback) {
  instance_->register_callback_ = std::move(callback);
  if (response.is_new) return TakeNewAccount(response);
  if (!CurrentProfile().Online.IsRegister()) return ShowRecoverMessage(response);
  OnRegister(response);
  OnRegisterProcessFinish(true, false);
}

void ProfileAPI::ShowRecoverMessage(const UserInfoResponseModel& response) {
  ShowDialog({
      .message = LanguageManager::GetText(Texts::Prof_YourData),
      .type = DialogBoxTypeEnum::Confirm,
      .callback =
          [response](bool restore) {
            if (restore) return BackupHandler::RestoreAccount(response);
            instance_->reject_restore_account_ = true;
            ReplaceAccountRequest();
          },
  });
}

void ProfileAPI::TakeNewAccount(const UserInfoResponseModel& response) {
  // Open, not on top: the dialog that led to this request may still be closing over it.
  if (response.invite_coin_gifts != 0 && InvitionMenu::IsOpen()) {
    return OnRegisterByInviter(response);
  }
  OnRegister(response);
  OnRegisterProcessFinish(true, false);
}

void ProfileAPI::OnRegister(const UserInfoResponseModel& user_info) {
  const StorageManager::Transaction together;
  UserInfoResponseModel& account = CurrentProfile().NewOnline = user_info;
  account.backup.clear();
  account.backup_hash.clear();
  ProfileHelper::SaveNewOnline();
  if (!user_info.offers.id.isEmpty()) AddWelcomeOffer(user_info.offers);
  if (user_info.register_gift > 0) {
    AskHub(Hub().add_gift_message, user_info.register_gift,
           Fa::FaConvertWithLine(user_info.register_gift_message));
  }
}

void ProfileAPI::OnRegisterByInviter(const UserInfoResponseModel& response) {
  {
    const StorageManager::Transaction together;
    OnRegister(response);
    SoomlaAccess::SetCoin(response.invite_coin_gifts, /*update_label=*/true, /*add=*/true);
  }
  instance_->register_by_inviter_ = response.invite_coin_gifts;
  AnalyticsManager::DesignEvent("invite:success:v" + Runtime::Get().AppVersion());
  ConfirmInviterCoins();
}

void ProfileAPI::ConfirmInviterCoins() {
  SendInviteCoinGiftDeliveryOnlyOnRegisterByInviterRequest(
      RegisterByInviter(), [](const ServerReply<QString>& reply) {
        if (reply.Ok()) return OnRegisterByInviterFinish();
        ShowRetryDialog(reply.status, ConfirmInviterCoins, OnRegisterByInviterFinish);
      });
}

void ProfileAPI::OnRegisterByInviterFinish() {
  ShowDialog({
      .message = LanguageManager::GetText(Texts::Prof_Success) + '\n' +
                 LanguageManager::GetText(Texts::Prof_GiftCoinAdded) + ' ' +
                 QString::number(RegisterByInviter()),
      // Not on the answer: until the dialog has closed, it covers the menu that has to go.
      .on_close =
          [] {
            InvitionMenu::Instance->OnFinish();
            OnRegisterProcessFinish(true, false);
          },
  });
}

void ProfileAPI::OnRegisterProcessFinish(bool status, bool err) {
  // A copy: it may start another registration.
  if (const RegisterCallback callback = instance_->register_callback_) callback(status, err);
}

}  // namespace korvel
