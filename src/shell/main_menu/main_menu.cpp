/*
 * Runs the main menu: it opens the curtain, reads which modes are unlocked, shows the offerwall's
 * notification and answers the buttons. The daily challenge and online play need a registered
 * account, so their buttons go through StartWithAccount, which calls StartDc or StartOnline once
 * there is one. The other buttons act at once. The offerwall subscription lasts from OnEnable to
 * OnDisable.
 */
#include "shell/main_menu/main_menu.h"

#include "board/curtain/cloud_handler.h"
#include "modes/challenge/dc_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "online/online_manager.h"
#include "rewards/gifts/gift_menu.h"
#include "rewards/offerwall/offerwall_manager.h"
#include "server/account/profile_api.h"
#include "server/analytics/analytics_manager.h"
#include "server/analytics/korvel_build_info.h"
#include "server/start/network_manager.h"
#include "shell/chrome/loading_panel.h"
#include "shell/chrome/top_bar_handler.h"
#include "shell/chrome/ui_btn_handler.h"
#include "shell/dialog/dialog.h"
#include "shell/intents/intent_manager.h"
#include "shell/main_menu/online_entry.h"
#include "shell/menus/menu_manager.h"
#include "shell/profile/profile.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/linker.h"
#include "shell/startup/settings.h"

namespace korvel {
namespace {

// The shop button's event is "uiTracker:shop_mainMenu:" followed by the build info.
void TrackButton(const QString& name) {
  AnalyticsManager::DesignEvent("uiTracker:" + name + ':' + KorvelBuildInfo::GetBuildInfo());
}

}  // namespace

void MainMenu::NoCloudBackFromGameToMainMenu() {
  Show();
  Linker::Link->GameMg->CheckStartRequestsState();
}

void MainMenu::OnCreate() { Linker::Link->GameMg->CheckStartRequestsState(); }

void MainMenu::OnEnable() {
  MenuInitial();
  Linker::Link->OfferwallHandler->OnMissionsChanged.Add(this,
                                                        &MainMenu::RefreshOfferwallNotification);
  // Changes made while the menu was disabled were not heard, so the present state is fetched once
  // by hand.
  RefreshOfferwallNotification();
}

void MainMenu::OnDisable() {
  // Pairs with the Add in OnEnable; without it each new enabling would add one more handler.
  Linker::Link->OfferwallHandler->OnMissionsChanged.RemoveAll(this);
  SetOfferwallNotification(false);
}

void MainMenu::MenuInitial() {
  const Linker& link = *Linker::Link;
  AnimationMenu->Play("Mainmenu");
  challenge_open_ = link.DCHelper->IsDcUnlock();
  crossword_open_ = link.CrossyHandler->IsUnlock();
  online_open_ = link.OnlineManager->IsOnlineUnlock();
  // Comes after the three flags are set, so that listeners read the new values.
  emit modesChanged();
  PlayMusic(SoundEnum::IntroMusic);
  link.CloudHandel->OpenCloud();
  link.TopMenuUIHandler->SetTopBar(/*setting=*/false, /*shop=*/false);
}

void MainMenu::RefreshOfferwallNotification() {
  SetOfferwallNotification(Linker::Link->OfferwallHandler->HasMissionNotification);
}

void MainMenu::SetOfferwallNotification(bool active) {
  NotificationLabel->setVisible(active);
  // The pulse needs an active menu as well as a notification, while the label follows the
  // notification alone.
  NotificationTweener->SetNotificationPulse(active && IsActive());
}

void MainMenu::PlayGameBtn() {
  Linker::Link->UiButton->Play();
  UiBtnHandler::ClickSound();
}

// Calls `start` once the player has an account. A registered player starts at once. While the
// start request runs, the press is put off until its reply. Otherwise a registration is requested,
// and `start` follows only if it succeeds. `source_menu_name` serves that request alone.
void MainMenu::StartWithAccount(const QString& source_menu_name, void (MainMenu::*start)()) {
  if (CurrentProfile().NewOnline.IsRegister()) return (this->*start)();

  // No registration is possible while the start request runs, and its reply may well bring one.
  const auto press_again = [=, this](const StartReply&) {
    Linker::Link->LoadPanel->Hide();
    // A player who has opened another menu meanwhile is not pulled into the mode. Otherwise the
    // whole check runs again, as the reply may have brought the account or left it to be
    // requested.
    if (MenuManager::Instance->IsTopMenu(this)) StartWithAccount(source_menu_name, start);
  };
  if (Linker::Link->Network->CheckStartRequesting(/*show_loading=*/true, this, press_again)) return;

  ProfileAPI::PreRegisterRequest(source_menu_name, {}, Weak(this, [=, this](bool ok, bool) {
                                   if (ok) (this->*start)();
                                 }));
}

void MainMenu::DailyChallangeBtnClick() { StartWithAccount("ShareBtn", &MainMenu::StartDc); }

void MainMenu::StartDc() {
  Linker::Link->DCHelper->StartDc();
  UiBtnHandler::ClickSound();
}

void MainMenu::KorvelPlusBtnClick() {
  Linker::Link->CrossyHandler->InitCrossy();
  UiBtnHandler::ClickSound();
}

void MainMenu::OnlinePlayBtn() {
  // Checked before StartWithAccount, so that a locked mode does not lead to a registration.
  if (!Linker::Link->OnlineManager->IsOnlineUnlock()) {
    ShowNotice(Texts::Online_LockMessage);
    return;
  }
  StartWithAccount("onlineMain", &MainMenu::StartOnline);
}

void MainMenu::StartOnline() {
  UiBtnHandler::ClickSound();
  OnlineEntry::Begin();
}

void MainMenu::ShopBtn() {
  // The shared handler plays the click itself, so none is played here.
  Linker::Link->UiButton->ShopBtn();
  TrackButton("shop_mainMenu");
}

void MainMenu::OnFreeCoinClick() {
  Linker::Link->OfferwallHandler->DismissMissionNotification();
  GiftMenu::ShowMenu();
  UiBtnHandler::ClickSound();
  TrackButton("freCon_mainMenu");
}

void MainMenu::ExitGameBtn() { Linker::Link->UiButton->QuiteGame(); }

void MainMenu::OnDizuzClick() { IntentManager::OpenUrl(Settings::Get().PartnerPageUrl); }

}  // namespace korvel

#include "moc_main_menu.cpp"
