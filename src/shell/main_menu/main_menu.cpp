#include "shell/main_menu/main_menu.h"

#include "board/curtain/cloud_handler.h"
#include "modes/challenge/dc_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "online/online_manager.h"
#include "rewards/gifts/gift_menu.h"
#include "rewards/offerwall/offerwall_manager.h"
#include "server/analytics/analytics_manager.h"
#include "server/analytics/korvel_build_info.h"
#include "shell/chrome/top_bar_handler.h"
#include "shell/chrome/ui_btn_handler.h"
#include "shell/dialog/message_menu.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/linker.h"

namespace korvel {
namespace {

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
  RefreshOfferwallNotification();
}

void MainMenu::OnDisable() {
  Linker::Link->OfferwallHandler->OnMissionsChanged.RemoveAll(this);
  SetOfferwallNotification(false);
}

void MainMenu::MenuInitial() {
  const Linker& link = *Linker::Link;
  AnimationMenu->Play("Mainmenu");
  challenge_open_ = link.DCHelper->IsDcUnlock();
  crossword_open_ = link.CrossyHandler->IsUnlock();
  online_open_ = link.OnlineManager->IsOnlineUnlock();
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
  NotificationTweener->SetNotificationPulse(active && IsActive());
}

void MainMenu::PlayGameBtn() {
  Linker::Link->UiButton->Play();
  UiBtnHandler::ClickSound();
}

void MainMenu::DailyChallangeBtnClick() { StartDc(); }

void MainMenu::StartDc() {
  Linker::Link->DCHelper->StartDc();
  UiBtnHandler::ClickSound();
}

void MainMenu::KorvelPlusBtnClick() {
  Linker::Link->CrossyHandler->InitCrossy();
  UiBtnHandler::ClickSound();
}

void MainMenu::OnlinePlayBtn() {
  if (!Linker::Link->OnlineManager->IsOnlineUnlock()) {
    ShowNotice(Texts::Online_LockMessage);
    return;
  }
  StartOnline();
}

void MainMenu::StartOnline() {
  UiBtnHandler::ClickSound();
  ShowNotice(Texts::Online_ComingSoon);
}

void MainMenu::ShopBtn() {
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

void MainMenu::OnDizuzClick() {}

}  // namespace korvel
