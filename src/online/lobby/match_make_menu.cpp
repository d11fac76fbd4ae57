/*
 * Runs the choice of an opponent and the search for a random one. RandomMatchBtn puts up the
 * search screen and MatchMake starts the search; its outcome comes back to OnMatchMade, which may
 * lead through a dialog to a new search, a new initialisation of the room service or the way out
 * of the online mode. The search screen ignores the back key, so each path on which no search goes
 * on has to withdraw it here.
 */
#include "online/lobby/match_make_menu.h"

#include "core/dialog/dialog.h"
#include "core/menus/menu_manager.h"
#include "online/lobby/match_make_loading.h"
#include "online/lobby/online_menu.h"
#include "online/online_manager.h"

namespace korvel {
namespace {

using Result = RoomCtrlResultEnum;

RoomServiceController& Rooms() { return *RoomServiceController::Instance; }

void LeaveSearch() { MatchMakeLoading::Withdraw(); }

void LeaveOnline() {
  LeaveSearch();
  OnlineMenu::ExitOnline();
}

}  // namespace

void MatchMakeMenu::Withdraw() {
  if (Instance) MenuManager::Instance->Withdraw(Instance);
}

void MatchMakeMenu::OnEnable() {
  // Clears what a closing cut short may have left set, which would make the back key dead on this
  // opening.
  closing_ = false;
  const int pic_id = OnlineManager::Instance->OnlineInfo.online_profile.pic_id;
  CharacterPosition->SetSprite(OnlineMenu::CharacterOf(pic_id));
  ModeSelectionPanel->setVisible(true);
  AnimationMatchMakePanel->Play("MatchMakePopup");
}

void MatchMakeMenu::RandomMatchBtn() {
  MatchMakeLoading::Show();
  MatchMake();
}

void MatchMakeMenu::MatchMake() {
  const EventsModel* event = OnlineManager::Instance->OnlineInfo.MainEvent();
  if (!event) {  // The session has ended meanwhile.
    LeaveSearch();
    return;
  }
  const bool started = Rooms().StartMatchMaking(
      event->match_make, event->ToEventInfo(),
      Weak(this, [this](Result result, const QString& err_code,
                        const std::optional<MatchInfo>&) { OnMatchMade(result, err_code); }),
      /*reset_retry_count=*/true);
  if (!started) LeaveSearch();  // Another process of the room runs, and tells its own outcome.
}

// On success the online state opens the match's page.
void MatchMakeMenu::OnMatchMade(Result result, const QString& err_code) {
  if (result == Result::Success) return;
  // When no message is shown, no dialog callback will follow to end the search screen, so it is
  // withdrawn below.
  const bool shown =
      Rooms().CheckShowErrorMessage(result,
                                    Weak(this,
                                         [this](bool retry, bool /*exit_to_menu*/) {
                                           if (retry) {
                                             MatchMake();
                                           } else {
                                             LeaveOnline();
                                           }
                                         }),
                                    Weak(this, &MatchMakeMenu::OnMatchMakeInit), err_code);
  if (!shown) LeaveSearch();
}

void MatchMakeMenu::OnMatchMakeInit(Result result, const QString& err_code) {
  // The room service is ready again, so the search starts over under the screen that is still up.
  if (result == Result::Success) return MatchMake();
  Rooms().CheckShowErrorMessage(
      result,
      Weak(this,
           [this](bool retry, bool exit_to_menu) {
             if (retry) {
               // A retry reports back to this same method, so repeated failures go round until one
               // succeeds or the player gives up. If Init does not start, the search screen comes
               // down at once.
               if (!Rooms().Init(Weak(this, &MatchMakeMenu::OnMatchMakeInit), true)) LeaveSearch();
             } else if (exit_to_menu) {
               LeaveOnline();
             } else {
               LeaveSearch();  // No search runs now: back to the choices.
             }
           }),
      {}, err_code);
}

void MatchMakeMenu::FriendsMatchBtn() { ShowNotice(Texts::Online_ComingSoon); }

void MatchMakeMenu::SearchUserBtn() { ShowNotice(Texts::Online_ComingSoon); }

void MatchMakeMenu::OnBackPressed() {
  // Further presses while the exit clip plays are ignored, so only one Closing runs at a time.
  if (!closing_) Start(Closing());
}

Routine MatchMakeMenu::Closing() {
  closing_ = true;
  AnimationMatchMakePanel->Play("MatchMakeExit");
  // The page stays on the stack until the clip has ended; withdrawing it earlier would cut the
  // clip off.
  co_await Until([this] { return !AnimationMatchMakePanel->IsPlaying("MatchMakeExit"); });
  closing_ = false;
  MenuManager::Instance->Withdraw(this);
}

}  // namespace korvel

#include "moc_match_make_menu.cpp"
