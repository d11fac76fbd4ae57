/*
 * Lets a new player enter an invitation code or go on without one, which ends the first start.
 */
#include "shell/invitations/invition_menu.h"

#include "server/account/profile_api.h"
#include "shell/entrance/enterance_account_check_menu.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/linker.h"

namespace korvel {

void InvitionMenu::OnBackPressed() {
  Hide();
  EnteranceAccountCheckMenu::Show();
}

void InvitionMenu::OnInviteClick() {
  // A code of blanks alone trims to nothing and sends no request. The menu stays open after a
  // request, as only OnFinish and OnBackPressed hide it here.
  const QString code = InvitionCode->Text().trimmed();
  if (!code.isEmpty()) ProfileAPI::PreRegisterRequest("InvMnuInvBtn", code, {});
}

void InvitionMenu::OnRejectClick() { OnFinish(); }

void InvitionMenu::OnFinish() {
  Hide();
  Linker::Link->GameMg->OnFirstStartFinish();
}

}  // namespace korvel

#include "moc_invition_menu.cpp"
