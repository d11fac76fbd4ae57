#include "board/curtain/cloud_handler.h"

#include "board/map/map_handler.h"
#include "shell/dialog/dialog.h"
#include "shell/main_menu/main_menu.h"
#include "shell/menus/menu_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/linker.h"

namespace korvel {

void CloudHandler::OpenCloud() {
  const State before = std::exchange(state_, State::kOpen);
  // The first screen appears without clouds, but start-up's back lock waits for the opening.
  if (before == State::kUnused) Invoke(0, &CloudHandler::OnCloudOpenBackHandle);
  if (before == State::kClosed) cloudAnim->Play("Open");
}

void CloudHandler::CloseCloud() {
  MenuManager::Instance->SetLockBack(true);
  if (std::exchange(state_, State::kClosed) != State::kClosed) cloudAnim->Play("Close");
}

void CloudHandler::ExitSetThroughAnimation() {
  if (std::exchange(MapExit, false)) {
    MainMenu::Show();
  } else if (std::exchange(MapEnter, false)) {
    MapHandler::Show();
    MapHandler::Instance->MapInitialSatrt();
  } else if (std::exchange(PlusEnter, false)) {
    ShowNotice(Texts::Online_ComingSoon);
  }
  OpenCloud();  // A screen that was active already has not done so.
}

void CloudHandler::OnCloudOpenBackHandle() {
  MenuManager::Instance->SetLockBack(false);
  if (MenuManager::Instance->IsTopMenu(MainMenu::Instance)) {
    Linker::Link->GameMg->CheckStartRequestsState();
  }
}

}  // namespace korvel

#include "moc_cloud_handler.cpp"
