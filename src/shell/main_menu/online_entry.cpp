/*
 * Takes the player from the online button to the online menu. Begin starts the room service's
 * initialisation, and OnOnlineInitFinish picks what comes first: an error, an upgrade, a server
 * message or nothing. The paths that go on meet in CheckDownTimeOnSuccessInit, which may show a
 * notice before PrepareOnlineMenu opens the menu. The steps share the online manager's OnlineInfo,
 * read through Info().
 */
#include "shell/main_menu/online_entry.h"

#include "engine/core/runtime.h"
#include "online/lobby/online_menu.h"
#include "online/online_manager.h"
#include "server/analytics/analytics_manager.h"
#include "shell/dialog/dialog.h"
#include "shell/messages/message_dialog.h"
#include "shell/messages/message_manager.h"
#include "shell/profile/profile.h"
#include "shell/profile/profile_helper.h"
#include "shell/startup/linker.h"
#include "shell/text/fa.h"

namespace korvel {
namespace {

const OnlineInitModel& Info() { return Linker::Link->OnlineManager->OnlineInfo; }

void PrepareOnlineMenu() {
  // A banned player, or one whose event info fails the check, gets no menu and is not counted as
  // having entered.
  if (!Linker::Link->OnlineManager->CheckEventInfo() || Info().banned) return;
  OnlineMenu::Show();
  AnalyticsManager::NewDesignEvent(AnalyticsSegments::Online, {"DAU", "enter"});
}

void CheckDownTimeOnSuccessInit() {
  const DownTimeModel& down_time = Info().down_time;
  if (down_time.DownTime() && down_time.is_alert) {
    // The notice does not bar the way: the menu follows when it closes. Down time without is_alert
    // passes unmentioned.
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

// Both answers lead away from online play, as this version may not go on.
void OnForcedUpgradeAnswer(bool upgrade) {
  if (upgrade) {
    MessageManager::OpenStore();
    Runtime::Get().Quit();
  } else {
    OnlineMenu::ExitOnline();
  }
}

void OnUpgradeAnswer(bool upgrade) {
  // Says nothing of going on, because that is left to the dialog's on_close.
  if (upgrade) MessageManager::OpenStore();
}

void ShowServerMessage(MsgClass message) {
  // Works on a copy, so preparing the message leaves the one in OnlineInfo as it was.
  PreprareMessage(message);
  ShowMessage(message, CheckDownTimeOnSuccessInit);
  // A repeating message is not recorded as seen. Any other is recorded when it is shown, whatever
  // the player then answers.
  if (message.IsRepeat == 1) return;
  CurrentProfile().OnlineGame.LastSeenMsgId = message.Id;
  ProfileHelper::SaveOnlineGame();
}

// Without a retry or an exit, nothing more happens here.
void OnErrorAnswer(bool retry, bool exit_to_menu) {
  if (retry) {
    OnlineEntry::Begin();
  } else if (exit_to_menu) {
    OnlineMenu::ExitOnline();
  }
}

}  // namespace

void OnlineEntry::Begin() {
  RoomServiceController::Init(OnOnlineInitFinish, /*show_loading=*/true);
}

void OnlineEntry::OnOnlineInitFinish(RoomCtrlResultEnum status, const QString& err_code) {
  // The order matters. OnlineInfo is consulted only after a success, and the forced upgrade comes
  // before the optional one so that it cannot be skipped. An optional upgrade takes the place of
  // the server's message for this entry, and MessageExist comes before the message is
  // dereferenced.
  if (status != RoomCtrlResultEnum::Success) {
    RoomServiceController::CheckShowErrorMessage(status, OnErrorAnswer, {}, err_code);
  } else if (Info().expire.is_force_expired) {
    AskToUpgrade(OnForcedUpgradeAnswer);
  } else if (Info().expire.is_expired) {
    AskToUpgrade(OnUpgradeAnswer, CheckDownTimeOnSuccessInit);
  } else if (Info().MessageExist(CurrentProfile().OnlineGame.LastSeenMsgId)) {
    ShowServerMessage(*Info().message);
  } else {
    CheckDownTimeOnSuccessInit();
  }
}

}  // namespace korvel
