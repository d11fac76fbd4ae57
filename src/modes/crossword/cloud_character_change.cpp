/*
 * Plays the cloud in two timed halves, with the swap between them and the back key locked
 * throughout.
 */
#include "modes/crossword/cloud_character_change.h"

#include "core/menus/menu_manager.h"

namespace korvel {

void CloudCharacterChange::StartCloud(Action action) {
  if (MenuManager::Instance) MenuManager::Instance->SetLockBack(true);
  Callback = std::move(action);
  running_ = true;
  SetActive(true);
  CloudAnim->Play("CloudChangeCharacter");
  Invoke(kCoverSeconds, &CloudCharacterChange::RunAction);
}

void CloudCharacterChange::RunAction() {
  // Callback is emptied before the action runs, so the action is run once and whatever it captured
  // is let go afterwards.
  if (Action action = std::exchange(Callback, {})) action();
  Invoke(kClearSeconds, &CloudCharacterChange::Finish);
}

void CloudCharacterChange::Finish() {
  if (MenuManager::Instance) MenuManager::Instance->SetLockBack(false);
  running_ = false;
  SetActive(false);
}

}  // namespace korvel

#include "moc_cloud_character_change.cpp"
