/*
 * Runs the hub screen. Each time the menu is enabled it reads again which modes are open and what
 * their buttons show, and events keep the campaign, partner and offerwall parts current while it
 * is up. The daily challenge, online play and the campaign go through StartWithAccount, which
 * calls the chosen start method only for a registered player or after a registration that
 * succeeded. The menu also prods the message queue when it is created, when the clouds have opened
 * over it and on the way back from a game, because queued popups show only over this menu.
 */
#include "hub/main_menu/main_menu.h"

#include "account/account.h"
#include "board/board.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/korvel_build_info.h"
#include "core/chrome/loading_panel.h"
#include "core/chrome/top_bar_handler.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/curtain/cloud_handler.h"
#include "core/dialog/dialog.h"
#include "core/dialog/exit_menu.h"
#include "core/game/game_manager.h"
#include "core/intents/intent_manager.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/settings/settings.h"
#include "core/sound/sound_manager.h"
#include "engine/core/runtime.h"
#include "hub/messages/message_manager.h"
#include "hub/start/network_manager.h"
#include "modes/campaign/campaign.h"
#include "modes/challenge/challenge.h"
#include "modes/crossword/crossword.h"
#include "online/online.h"
#include "rewards/ads/ads.h"
#include "rewards/offerwall/offerwall.h"
#include "rewards/shop/shop.h"
#include "rewards/wheel/wheel.h"

namespace korvel {
namespace {

constexpr double kBoardPreparationDelay = 1.5;

void TrackButton(const QString& name) {
  AnalyticsManager::DesignEvent("uiTracker:" + name + ':' + KorvelBuildInfo::GetBuildInfo());
}

}  // namespace

void MainMenu::NoCloudBackFromGameToMainMenu() {
  // Show comes first: the queue refuses to show anything unless the main menu is the top menu.
  Show();
  MessageManager::Instance->CheckStartRequestState();
}

void MainMenu::OnCreate() {
  SetSpecialOfferButton(SpecialOfferBtn);
  MessageManager::Instance->CheckStartRequestState();
  CloudHandler::Instance->OnOpened.Add(this, [this] {
    // The test limits the check, which may also send a start request, to the times when this menu
    // is what the clouds uncover.
    if (MenuManager::Instance->IsTopMenu(this)) MessageManager::Instance->CheckStartRequestState();
  });
  OnShopDiscountBadgeChange(this, [this](bool shown) { DiscountBadge->setVisible(shown); });
  // The configuration may come while the menu shows.
  OnPartnerButtonChange(this, [this] { RefreshPartnerButton(); });
  OnCampaignButtonChange(this, [this] { RefreshCampaignButton(); });
}

// A hidden button keeps its last icon. The signal covers every mode property, and MenuInitial
// relies on it to publish the flags it has just set, so it must come after the fields are written.
void MainMenu::RefreshCampaignButton() {
  const CampaignButton button = CampaignButtonState();
  campaign_shown_ = button.shown;
  campaign_label_ = button.label;
  if (button.shown) CampaignIcon->SetSprite(button.icon);
  emit modesChanged();
}

void MainMenu::OnEnable() {
  MenuInitial();
  // Once the menu has settled: the start itself makes only what the menu shows.
  Invoke(kBoardPreparationDelay, [] { PrepareBoard(); });
  // Paired with RemoveAll in OnDisable, so that enabling the menu again does not leave two
  // handlers. The direct call below picks up what changed in between.
  OnOfferwallMissionsChanged().Add(this, &MainMenu::RefreshOfferwallNotification);
  RefreshOfferwallNotification();
  DiscountBadge->setVisible(ShopDiscountBadgeShown());
}

void MainMenu::OnDisable() {
  OnOfferwallMissionsChanged().RemoveAll(this);
  SetOfferwallNotification(false);
}

void MainMenu::MenuInitial() {
  AnimationMenu->Play("Mainmenu");
  // These flags are set before RefreshCampaignButton, whose modesChanged makes QML read them. One
  // set after that call would stay stale on screen until the next signal.
  challenge_open_ = IsDailyChallengeUnlocked();
  crossword_open_ = IsCrosswordUnlocked();
  online_open_ = IsOnlineUnlocked();
  partner_shown_ = PartnerButtonShown();
  RefreshCampaignButton();
  PlayMusic(SoundEnum::IntroMusic);
  CloudHandler::Instance->OpenCloud();
  TopBarHandler::Instance->SetTopBar(/*setting=*/false, /*shop=*/false);
}

void MainMenu::RefreshOfferwallNotification() { SetOfferwallNotification(OfferwallHasMission()); }

void MainMenu::RefreshPartnerButton() {
  partner_shown_ = PartnerButtonShown();
  emit modesChanged();
}

void MainMenu::SetOfferwallNotification(bool active) {
  NotificationLabel->setVisible(active);
  // The pulse also needs an active menu: a change that arrives while the menu is inactive may show
  // the label, but asks for no animation.
  NotificationTweener->SetNotificationPulse(active && IsActive());
}

void MainMenu::PlayGameBtn() {
  CloudHandler::Instance->CloseCloud(ShowSeasonMap);
  UiBtnHandler::ClickSound();
}

// Runs `start` at once for a registered player. Otherwise it waits for a start request under way
// or registers the device. For example, when online play is pressed during the start request and
// the reply brings an account, press_again comes back here, finds the player registered and goes
// straight to StartOnline.
void MainMenu::StartWithAccount(const QString& source_menu_name, void (MainMenu::*start)()) {
  if (CurrentProfile().NewOnline.IsRegister()) return (this->*start)();

  // No registration is possible while the start request runs, and its reply may well bring one.
  const auto press_again = [=, this](const StartReply&) {
    LoadingPanel::Instance->Hide();
    // The player may have moved on while waiting, and a late start would pull them out of another
    // menu. The reply itself is not looked at: the second pass goes by the profile.
    if (MenuManager::Instance->IsTopMenu(this)) StartWithAccount(source_menu_name, start);
  };
  if (NetworkManager::Instance->CheckStartRequesting(/*show_loading=*/true, this, press_again))
    return;

  RegisterDevice(source_menu_name, Weak(this, [=, this](bool ok, bool) {
                   if (ok) (this->*start)();
                 }));
}

void MainMenu::DailyChallangeBtnClick() { StartWithAccount("ShareBtn", &MainMenu::StartDc); }

void MainMenu::StartDc() {
  StartDailyChallenge();
  UiBtnHandler::ClickSound();
}

void MainMenu::KorvelPlusBtnClick() {
  StartCrossword();
  UiBtnHandler::ClickSound();
}

void MainMenu::OnlinePlayBtn() {
  // The lock is read afresh, not from online_open_, which is only as new as the last MenuInitial.
  // An accepted online message comes through here as well and gets the same notice.
  if (!IsOnlineUnlocked()) {
    ShowNotice(Texts::Online_LockMessage);
    return;
  }
  StartWithAccount("onlineMain", &MainMenu::StartOnline);
}

void MainMenu::CampaignBtn() { StartWithAccount("campRBtn", &MainMenu::StartCampaign); }

void MainMenu::StartCampaign() {
  UiBtnHandler::ClickSound();
  CampaignButtonClick();
}

void MainMenu::StartOnline() {
  UiBtnHandler::ClickSound();
  EnterOnline();
}

void MainMenu::ShopBtn() {
  UiBtnHandler::Instance->ShopBtn();
  TrackButton("shop_mainMenu");
}

void MainMenu::OnFreeCoinClick() {
  // An accepted gift-menu message runs this method too, so it also dismisses the mission and is
  // tracked under the same event.
  DismissOfferwallMission();
  ShowFreeCoinsMenu();
  UiBtnHandler::ClickSound();
  TrackButton("freCon_mainMenu");
}

void MainMenu::ExitGameBtn() {
  const auto quit_on_ok = [](bool ok) {
    if (ok) Runtime::Get().Quit();
  };
  ExitMenu::InitAndShowMenu(quit_on_ok, {}, /*close_on_ok=*/true);
  // Sent without waiting for the answer, so that the backup has been asked for before an OK can
  // quit the app.
  SendBackup();
}

void MainMenu::OnDizuzClick() { IntentManager::OpenUrl(Settings::Get().PartnerPageUrl); }

}  // namespace korvel

#include "moc_main_menu.cpp"
