/*
 * Tells the player why the store did not open, and offers what can still be done. OnStart picks
 * the message and hides the new game button where it would not help. NewGameBtn replaces the store
 * and only then changes the scene, and a failure there leaves just the way out.
 */
#include "core/dialog/damaged_save_menu.h"

#include <QDebug>

#include "core/text/language_manager.h"
#include "engine/core/fatal_error.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"

namespace korvel {

void DamagedSaveMenu::OnStart() {
  switch (Runtime::Get().StoreTroubleKind()) {
    case StoreTrouble::kDamaged:
      Message->SetText(LanguageManager::GetText(Texts::SaveDamaged));
      break;
    case StoreTrouble::kRefused:
      Message->SetText(LanguageManager::GetText(Texts::SaveRefused));
      NewGameButton->setVisible(false);  // A new game would be refused as well.
      break;
    case StoreTrouble::kInUse:
      Message->SetText(LanguageManager::GetText(Texts::SaveInUse));
      NewGameButton->setVisible(false);
      break;
  }
  ShowMenu();
}

void DamagedSaveMenu::NewGameBtn() {
  // Taps are dropped while the menu is still moving.
  if (Tweening()) return;
  try {
    const QString aside = Runtime::Get().StartNewStore();
    if (!aside.isEmpty()) qInfo().noquote() << "The saved game that did not open is now" << aside;
  } catch (const FatalError& error) {
    qWarning().noquote() << "No new game either:" << error.what();
    Message->SetText(LanguageManager::GetText(Texts::SaveDamaged_NoNewGame));
    NewGameButton->setVisible(false);
    // Stays in this scene, since there is no store for the game to run on.
    return;
  }
  Stage::Get().ChangeScene(GameScene);
}

void DamagedSaveMenu::ExitBtn() {
  if (!Tweening()) Runtime::Get().Quit();
}

}  // namespace korvel

#include "moc_damaged_save_menu.cpp"
