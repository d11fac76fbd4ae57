/*
 * Passes the player's choice on to the EnteranceAccountCheckMenu instance, which must exist: it
 * either starts the e-mail login or supplies the cached account to restore.
 */
#include "account/entrance/multiple_account_login_menu.h"

#include "account/backup/backup_handler.h"
#include "account/entrance/enterance_account_check_menu.h"

namespace korvel {

void MultipleAccountLoginMenu::OnLoginByEmailClick() {
  EnteranceAccountCheckMenu::Instance->StartEmailLoginProcess();
}

void MultipleAccountLoginMenu::OnLoginWidoutEmailClick() {
  BackupHandler::RestoreAccount(EnteranceAccountCheckMenu::Instance->CacheResponse);
}

}  // namespace korvel

#include "moc_multiple_account_login_menu.cpp"
