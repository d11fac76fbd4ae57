/*
 * Fills the hub's table of callbacks when the starter is constructed, then carries the start
 * through to the main menu. OnStart leads either to the first start's questions or to StartGame,
 * whose version check calls back OnCheckVersionFinish, where the menu appears. The callbacks that
 * use a manager read its Instance when they are called, not when they are installed, so the
 * managers may be created after this object but must exist by the first call.
 */
#include "hub/startup/game_starter.h"

#include "account/account.h"
#include "board/board.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/korvel_build_info.h"
#include "core/chrome/loading_panel.h"
#include "core/game/game_manager.h"
#include "core/game/hub_services.h"
#include "core/menus/menu_manager.h"
#include "engine/widgets/picture.h"
#include "hub/main_menu/main_menu.h"
#include "hub/messages/message_dialog.h"
#include "hub/messages/message_manager.h"
#include "hub/start/network_manager.h"
#include "hub/upgrade/version_controller.h"
#include "platform/platform.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

void ServeTheHub() {
  HubServices& hub = Hub();
  hub.show_main_menu = [] { MainMenu::NoCloudBackFromGameToMainMenu(); };
  hub.main_menu_shown = [] { return MainMenu::Instance && MainMenu::Instance->IsActive(); };
  hub.check_start_requests = [] { MessageManager::Instance->CheckStartRequestState(); };
  hub.start_game = [] { GameStarter::Instance->StartGame(); };
  hub.start_request_running = [] { return NetworkManager::Instance->StartRequestIsRunning; };
  hub.start_reply_arrived = [] { return NetworkManager::Instance->StartRequestRecived; };
  hub.join_start_request = [](bool show_loading, QObject* owner, HubServices::StartWaiter done) {
    // The reply is cut down to two flags. Ok() is tested before result is read, so a failed reply
    // gives new_account as false without touching result.
    return NetworkManager::Instance->JoinOncePerOwner(
        show_loading, owner, [done](const StartReply& reply) {
          done({.ok = reply.Ok(), .new_account = reply.Ok() && reply.result->ui.is_new});
        });
  };
  hub.add_gift_message = [](int coins, const QString& shaped_message) {
    MessageManager::Instance->AddGiftMessage(coins, shaped_message);
  };
  hub.add_popup_message = [](const MsgClass& message) {
    MessageManager::Instance->AddNewMessage(message);
    MessageManager::Instance->CheckAndShow();
  };
  hub.show_server_message = [](MsgClass message, std::function<void()> on_close) {
    PreprareMessage(message);
    ShowMessage(message, std::move(on_close));
  };
  hub.show_shop = ShowShop;
  hub.show_special_offer = [] { ShowSpecialOffer(); };
  hub.level_finished = IsLevelFinished;
  hub.ads_configured = [] { return NetworkManager::Instance->ClientConfigInit; };
  hub.fetch_ads_config = [](bool show_loading, std::function<void(bool, bool)> done) {
    NetworkManager::Instance->GetConfig(show_loading, [done](const ResponseStatusClass& status) {
      done(status.Status(), status.HttpError);
    });
  };
}

}  // namespace

GameStarter::GameStarter() { ServeTheHub(); }

// While the scene loads: the main menu, which the first frame shows, and its pictures, which other
// threads draw meanwhile.
void GameStarter::OnCreate() {
  // On the first start OnStart shows the questions in place of the menu, so nothing is prepared
  // here.
  if (!GameManager::Instance->FirstStart) PreparePictures(&MainMenu::Get());
}

void GameStarter::OnStart() {
  Platform::Get().analytics->Initialize();
  if (GameManager::Instance->FirstStart) {
    ShowFirstStartQuestions();
  } else {
    // Locked before StartGame, which does not return until MainMenu::Show has run: CheckVersion
    // calls OnCheckVersionFinish directly.
    MenuManager::Instance->SetLockBack(true);
    StartGame();
  }
  AnalyticsManager::DesignEvent("DAU:" + KorvelBuildInfo::GetBuildInfo());
}

void GameStarter::StartGame() { VersionController::CheckVersion(); }

// Reached whether or not the profile needed an upgrade. The upgrade's storage transaction has
// closed by then, so what follows is not part of it.
void GameStarter::OnCheckVersionFinish() {
  MainMenu::Show();
  CheckPendingCoinTokens();
}

}  // namespace korvel

#include "moc_game_starter.cpp"
