#pragma once

#include "core/menus/pop_up_menu.h"
#include "engine/widgets/label.h"

namespace korvel {

// Shown instead of the game when the saved game cannot be opened. A new game sets the old file
// aside, for it may still be mended, and loads the game's scene; leaving ends the run. A folder
// that takes no file, or that another game holds, offers only to leave. The scene
// that the player is asked in holds this menu, and it opens itself.
class DamagedSaveMenu : public PopUpMenu<DamagedSaveMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString gameScene MEMBER GameScene)
  Q_PROPERTY(korvel::Label* message MEMBER Message REQUIRED)
  Q_PROPERTY(QQuickItem* newGameBtn MEMBER NewGameButton REQUIRED)

 public:
  void OnBackPressed() override { ExitBtn(); }

  Q_INVOKABLE void NewGameBtn();
  Q_INVOKABLE void ExitBtn();

  QString GameScene;
  Label* Message = nullptr;
  QQuickItem* NewGameButton = nullptr;

 private:
  void OnStart() override;
};

}  // namespace korvel
