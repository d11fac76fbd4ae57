/*
 * Lets a new player send an inviter's code or finish the first start without one. Going back
 * returns to the account question instead of finishing.
 */
#include "account/invitations/invition_menu.h"

#include "account/api/profile_api.h"
#include "account/entrance/enterance_account_check_menu.h"
#include "core/dialog/dialog.h"
#include "core/game/game_manager.h"

namespace korvel {

void InvitionMenu::OnBackPressed() {
  Hide();
  EnteranceAccountCheckMenu::Show();
}

void InvitionMenu::OnInviteClick() {
  const QString code = InvitionCode->Text().trimmed();
  if (code.isEmpty()) return ShowNotice(Texts::Prof_EnterInviteCode);
  // The menu stays open after this call; OnFinish is what hides it and ends the first start.
  ProfileAPI::PreRegisterRequest("InvMnuInvBtn", code, {});
}

void InvitionMenu::OnRejectClick() { OnFinish(); }

void InvitionMenu::OnFinish() {
  Hide();
  GameManager::Instance->OnFirstStartFinish();
}

}  // namespace korvel

#include "moc_invition_menu.cpp"
