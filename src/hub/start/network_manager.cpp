/*
 * Sends the app's start request and spreads the reply over the rest of the game. One request runs
 * at a time; its reply is checked, then sets the time, the upgrade notices, the ads configuration
 * and the account with its services, and at the end Finish calls those who waited. A forced
 * upgrade and a forbidden answer leave early, without Finish. When the request fails otherwise,
 * the configuration is asked for on its own through GetConfig, unless one was already applied or
 * tried in this run.
 */
#include "hub/start/network_manager.h"

#include "account/account.h"
#include "core/analytics/analytics_manager.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/storage_manager.h"
#include "core/requests/connecting_panel.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "core/time/unix_time.h"
#include "hub/messages/message_manager.h"
#include "hub/start/start_reply.h"
#include "modes/campaign/campaign.h"
#include "platform/platform.h"
#include "rewards/ads/ads.h"
#include "rewards/offerwall/offerwall.h"
#include "rewards/shop/shop.h"
#include "rewards/wheel/wheel.h"

namespace korvel {
namespace {

constexpr int kTimeOut = 15;
constexpr int kStartReportId = 0;
constexpr int kClientConfigReportId = 0;

MessageManager& Messages() { return *MessageManager::Instance; }

// What identifies the player depends on the profile: the new account comes first, then the old one
// with its user id and invite code, and a device with neither sends its model. The device id and
// system type go with all three.
HttpFields StartForm() {
  const Profile& profile = CurrentProfile();
  const Device& device = *Platform::Get().device;
  HttpFields form;
  if (profile.NewOnline.IsRegister()) {
    form = {{"hash", Settings::Get().HashPlaceholder}};
  } else if (profile.Online.IsRegister()) {
    form = {{"old_user_id", profile.Online.UserId},
            {"invite_code", profile.Online.InvitionCode},
            {"hash", RegistrationProof()}};
  } else {
    form = {{"dm", device.Model()}, {"hash", RegistrationProof()}};
  }
  form.emplace_back("device_id", device.UniqueIdentifier());
  form.emplace_back("os_type", NewServerAccess::OsType);
  return form;
}

StartReqClass Checked(const StartReqClass& result) {
  return CheckedStartReply(result, ConvertToUnixTimestamp(GameManager::GetDateTime()));
}

void TakeInviteGifts(const UserInfoResponseModel& account) {
  WalletClass& wallet = CurrentProfile().Wallet;
  if (const InviteGift gift = UnpaidInviteGift(account, wallet); gift.coins != 0) {
    // Lasts to the end of this block, so the coins and the tokens that belong to them are written
    // in one transaction.
    const StorageManager::Transaction together;
    Messages().AddGiftMessage(gift.coins);
    std::ranges::copy(gift.tokens, std::back_inserter(wallet.UnreportedCoinTokens));
    ProfileHelper::SaveUnreportedCoinToken();
  }
  // Runs outside the transaction, and also when no coins were due.
  SendBackup(/*force=*/true);
  CheckPendingCoinTokens();
}

void LearnInvitationCode(const QString& code) {
  QString& own_code = CurrentProfile().NewOnline.invitation_code;
  // A code is learned once: one already in the profile is never replaced, and an empty one is not
  // saved.
  if (!own_code.isEmpty() || code.isEmpty()) return;
  own_code = code;
  ProfileHelper::SaveNewOnline();
}

void CheckDailyReward(double tehran_now, double tehran_day_end, bool video_ads_active) {
  if (IsDailyWheelDue(tehran_now, tehran_day_end, video_ads_active)) {
    Messages().AddDailyRewardMessage();
  }
}

void InitUserServices(const StartReqClass& result) {
  // The order here is the order of the popups: the daily reward is queued ahead of the server's
  // messages. CompleteStartupMessages comes last, as it releases the entries that wait for the
  // start reply.
  CheckDailyReward(result.ts, result.Section<WheelStartSection>().tehran_day_end,
                   DailyRewardVideoOn(result.Section<AdsStartSection>()));
  if (!result.msg.empty()) Messages().OnMessageRecive(result.msg);
  if (result.Section<CampaignStartSection>().cmp == "1") CheckCampaign();
  Messages().CompleteStartupMessages();
}

}  // namespace

void NetworkManager::OnCreate() { ApplyCachedShopCatalogue(); }

void NetworkManager::StartRequest(bool show_loading) {
  if (JoinRunningRequest(show_loading)) return;
  // Set before the request goes out, so that a call made meanwhile joins this one and sends no
  // second.
  StartRequestIsRunning = true;
  // Kept for ReportEmptyReply, which needs the form as it was sent; the profile may have changed
  // by then.
  start_form_ = StartForm();
  NewServerAccess::Instance->Request<StartReqClass>(
      NewNetworkConfig::InitUrl(), kTimeOut, Weak(this, &NetworkManager::OnStartRequestRecive),
      show_loading, start_form_);
}

bool NetworkManager::JoinRunningRequest(bool show_loading) {
  // A request begun silently gets its panel as soon as a caller asks for one.
  if (StartRequestIsRunning && show_loading) ShowConnectingPanel();
  return StartRequestIsRunning;
}

void NetworkManager::OnStartRequestRecive(StartReply reply) {
  if (reply.status.Status() && !reply.result) {
    // Reported before the code is replaced, so that the report carries the one the server sent.
    // The new code makes a success without a body count as a failure, for the waiting handlers as
    // well.
    ReportEmptyReply(reply.status);
    reply.status.ResponseCode = kHttpBadRequest;
  }
  if (!reply.Ok()) return OnStartRequestFailed(reply);

  // Stored back into the reply, so that the handlers called by Finish get the checked result too.
  const StartReqClass& result = *(reply.result = Checked(*reply.result));
  StartRequestRecived = true;
  GameManager::Instance->TehranTime = ConvertFromUnixTimestamp(result.ts);
  CheckStoreVersion(result.sv, result.un, {});

  if (result.exp.exp) {
    GameManager::Instance->IsExpire = true;
    if (result.exp.inf.Force()) {
      LoadingPanel::Instance->Hide();  // Whoever waits behind it is never called.
      return Messages().AddForceExpireMessage(result.exp.inf.Definition);
    }
    // An optional upgrade only queues a notice, and the start goes on.
    Messages().AddExpireMessage(result.exp.inf.Definition);
  }

  InitClientConfig(result);
  ApplyAccount(result);
  ConfigureFreeCoinsMenu(result.Section<WheelStartSection>().r);
  StartOfferwall(result.Section<OfferwallStartSection>());
  Finish(reply);
}

void NetworkManager::ApplyAccount(const StartReqClass& result) {
  const UserInfoResponseModel& account = result.ui;
  const bool is_registered = CurrentProfile().NewOnline.IsRegister();
  // The account counts only if it has an id and either the profile or the reply is registered.
  // Otherwise the user's services are left out, but the startup messages are still completed, or
  // links and shares would go on waiting.
  if (account._id.isEmpty() || !(is_registered || account.IsRegister())) {
    return Messages().CompleteStartupMessages();
  }
  if (!is_registered) {
    // The start request doubles as the registration of a device without an account.
    return TakeRegistration(account, "InitRequest", [result](bool ok, bool) {
      if (ok) InitUserServices(result);
    });
  }
  // Comes before InitUserServices, so that the notice of these coins is queued ahead of the daily
  // reward and the server's messages.
  if (account.invite_coin_gifts != 0) TakeInviteGifts(account);
  InitUserServices(result);
  if (CoinsForRegisteringByInviter() == 0) {
    StartSpecialOffers(result.ts, result.Section<OffersStartSection>());
  }
  LearnInvitationCode(account.invitation_code);
}

void NetworkManager::OnStartRequestFailed(const StartReply& reply) {
  if (reply.status.ResponseCode == kHttpForbidden) return LogOut("init");
  // A good start reply can carry the configuration itself; without one it is fetched silently,
  // with no callback.
  if (!ClientConfigInit) GetConfig(/*show_loading=*/false, {});
  // InitUserServices, which otherwise asks for this, is not reached on this path.
  CheckCampaign();
  Finish(reply);
}

void NetworkManager::ReportEmptyReply(const ResponseStatusClass& status) const {
  const QString curl = NewServerAccess::BuildCurlLog(
      NewNetworkConfig::InitUrl(), "POST",
      NewServerAccess::GetHeader(CurrentProfile().NewOnline.token), start_form_);
  AnalyticsManager::NewReport("OnStartRequestRecive_result_is_null", kStartReportId,
                              {"curl", "response_code"},
                              {curl, QString::number(status.ResponseCode)});
}

void NetworkManager::Finish(const StartReply& reply) {
  // Cleared before the handlers run, or one that starts a new request would be told that this one
  // is still running.
  StartRequestIsRunning = false;
  std::exchange(waiting_, {}).Raise(reply);  // A handler may start and join the next request.
}

// Once a run. A configuration that fails to apply is reported and not tried again: what it set up
// before the failure stays, and the rest stays off.
void NetworkManager::InitClientConfig(const StartReqClass& config) {
  const std::optional<Value>& section = config.Section<AdsStartSection>().section.ads;
  // The section is tested first, so a reply without one leaves ClientConfigInit unset and a later
  // reply can still apply its own.
  if (!section || std::exchange(ClientConfigInit, true)) return;
  const QString failure = ApplyAdsConfiguration(*section, config.ts);
  if (failure.isEmpty()) return;
  AnalyticsManager::NewReport("InitClientConfig_catch_err", kClientConfigReportId,
                              {"config", "exp"}, {ToJson(config), failure});
}

void NetworkManager::GetConfig(bool show_loading,
                               std::function<void(const ResponseStatusClass&)> callback) {
  // There is room for one callback, and a new call replaces it.
  get_config_callback_ = std::move(callback);
  NewServerAccess::Instance->Request<StartReqClass>(NetworkConfig::ClientConfigUrl(), kTimeOut,
                                                    Weak(this, &NetworkManager::OnGetConfigRecive),
                                                    show_loading);
}

void NetworkManager::OnGetConfigRecive(const StartReply& reply) {
  ResponseStatusClass status = reply.status;
  if (reply.Ok()) {
    InitClientConfig(Checked(*reply.result));
  } else if (status.Status()) {
    // The callback sees only the status, so a success whose result cannot be used has to be marked
    // as an error.
    status.InternalError = true;
  }
  // Taken out before it runs, so that it can call GetConfig again and the callback stored by that
  // call stays in place.
  if (const auto callback = std::exchange(get_config_callback_, {})) callback(status);
}

}  // namespace korvel

#include "moc_network_manager.cpp"
