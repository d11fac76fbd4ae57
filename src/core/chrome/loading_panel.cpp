/*
 * Couples the loading cover to the back lock: Show takes the lock, and Hide gives it back only if
 * the panel was active.
 */
#include "core/chrome/loading_panel.h"

#include "core/menus/menu_manager.h"
#include "core/text/language_manager.h"
#include "engine/scene/transform.h"

namespace korvel {

void LoadingPanel::componentComplete() {
  (IsOnline ? OnlineInstance : Instance) = this;
  Blocker::componentComplete();
}

void LoadingPanel::Show() {
  MenuManager::Instance->SetLockBack(true);
  // Hide empties the label, so a text still here came from the other Show and is kept.
  if (Label->Text().isEmpty()) Label->SetText(LanguageManager::GetText(Texts::Loading));
  BringToFront(this);
  SetActive(true);
}

void LoadingPanel::Show(const QString& text) {
  if (Running()) return;
  Label->SetText(text);
  Show();
}

void LoadingPanel::Hide() {
  // Without this, a stray Hide would release a back lock that something else had taken.
  if (!Running()) return;
  SetActive(false);
  Label->SetText({});
  MenuManager::Instance->SetLockBack(false);
}

void LoadingPanel::OnLateFrame() {
  if (IsOnline) MenuManager::Instance->SetLockBack(true);
}

}  // namespace korvel

#include "moc_loading_panel.cpp"
