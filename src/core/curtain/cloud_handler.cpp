#include "core/curtain/cloud_handler.h"

#include "core/menus/menu_manager.h"
#include "engine/scene/stage.h"

namespace korvel {

void CloudHandler::OpenCloud() {
  const State before = std::exchange(state_, State::kOpen);
  // The first screen appears without clouds, but start-up's back lock waits for the opening.
  if (before == State::kUnused) Invoke(0, &CloudHandler::OnCloudOpenBackHandle);
  if (before == State::kClosed) cloudAnim->Play("Open");
}

void CloudHandler::CloseCloud(Action behind) {
  behind_ = std::move(behind);
  MenuManager::Instance->SetLockBack(true);
  if (std::exchange(state_, State::kClosed) != State::kClosed) cloudAnim->Play("Close");
}

void CloudHandler::ExitSetThroughAnimation() {
  if (const Action behind = std::exchange(behind_, {})) behind();
  Stage::Get().ReleaseSpareMemory();  // What the screen that left drew with.
  OpenCloud();                        // A screen that was active already has not done so.
}

void CloudHandler::OnCloudOpenBackHandle() {
  MenuManager::Instance->SetLockBack(false);
  OnOpened.Raise();
}

}  // namespace korvel

#include "moc_cloud_handler.cpp"
