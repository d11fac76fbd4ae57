/*
 * Walks the player from the start of the online mode to its home screen, one dialog at a time.
 * Begin starts the room service, and its reply comes to OnOnlineInitFinish, which picks the first
 * case that holds: an error, a forced upgrade, an optional one, a server message, then the down
 * time check. The later dialogs carry the next step as their closing callback, so the chain holds
 * no state of its own.
 */
#include "online/lobby/online_entry.h"

#include "core/analytics/analytics_manager.h"
#include "core/chrome/loading_panel.h"
#include "core/dialog/dialog.h"
#include "core/game/game_manager.h"
#include "core/game/hub_services.h"
#include "core/intents/intent_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/text/fa.h"
#include "engine/core/runtime.h"
#include "online/lobby/online_menu.h"
#include "online/log/online_log_class.h"
#include "online/online_manager.h"

namespace korvel {
namespace {

void OpenStore() { IntentManager::DisplayGamePage(GameManager::kGamePackageName); }

const OnlineInitModel& Info() { return OnlineManager::Instance->OnlineInfo; }

void PrepareOnlineMenu() {
  if (!OnlineManager::Instance->CheckEventInfo() || Info().banned) return;
  OnlineMenu::Show();
  AnalyticsManager::NewDesignEvent(AnalyticsSegments::Online, {"DAU", "enter"});
}

// Both flags are needed for the notice. It only delays the way in, since closing it goes on to the
// menu.
void CheckDownTimeOnSuccessInit() {
  const DownTimeModel& down_time = Info().down_time;
  if (down_time.DownTime() && down_time.is_alert) {
    ShowDialog({.message = Fa::faConvert(down_time.message), .on_close = PrepareOnlineMenu});
  } else {
    PrepareOnlineMenu();
  }
}

void AskToUpgrade(std::function<void(bool ok)> answer, Action on_close = {}) {
  ShowDialog({.message = Fa::FaConvertWithLine(Info().expire.message),
              .type = DialogBoxTypeEnum::UpgradeConfirm,
              .callback = std::move(answer),
              .on_close = std::move(on_close),
              .title = LanguageManager::GetText(Texts::Online_Upgrade_Title)});
}

// Either answer ends the online visit, which is why this dialog is given no closing step that
// leads to the menu.
void OnForcedUpgradeAnswer(bool upgrade) {
  if (upgrade) {
    OpenStore();
    Runtime::Get().Quit();
  } else {
    OnlineMenu::ExitOnline();
  }
}

// A refusal needs nothing here: the way on to the lobby hangs on the dialog's on_close.
void OnUpgradeAnswer(bool upgrade) {
  if (upgrade) OpenStore();
}

void ShowServerMessage(MsgClass message) {
  AskHub(Hub().show_server_message, message, CheckDownTimeOnSuccessInit);
  // A repeating message leaves LastSeenMsgId as it was; for others the id is saved, and the next
  // start hands it to MessageExist.
  if (message.IsRepeat == 1) return;
  CurrentProfile().Part<OnlineLogClass>().LastSeenMsgId = message.Id;
  ProfileHelper::SavePart<OnlineLogClass>();
}

// Retry wins over leaving, and runs the whole start again. With neither set, nothing happens here.
void OnErrorAnswer(bool retry, bool exit_to_menu) {
  if (retry) {
    OnlineEntry::Begin();
  } else if (exit_to_menu) {
    OnlineMenu::ExitOnline();
  }
}

// The start of a rejoin or a forced update runs already, and shows its own outcome.
void TakeDownOverlay() { LoadingPanel::Instance->Hide(); }

}  // namespace

bool OnlineEntry::Begin() {
  if (RoomServiceController::Instance->Init(OnOnlineInitFinish, /*show_loading=*/true)) return true;
  TakeDownOverlay();
  return false;
}

void OnlineEntry::OnOnlineInitFinish(RoomCtrlResultEnum status, const QString& err_code) {
  if (status != RoomCtrlResultEnum::Success) {
    RoomServiceController::Instance->CheckShowErrorMessage(status, OnErrorAnswer, {}, err_code);
  } else if (Info().expire.is_force_expired) {
    AskToUpgrade(OnForcedUpgradeAnswer);
  } else if (Info().expire.is_expired) {
    AskToUpgrade(OnUpgradeAnswer, CheckDownTimeOnSuccessInit);
  } else if (Info().MessageExist(CurrentProfile().Part<OnlineLogClass>().LastSeenMsgId)) {
    ShowServerMessage(*Info().message);
  } else {
    CheckDownTimeOnSuccessInit();
  }
}

}  // namespace korvel
