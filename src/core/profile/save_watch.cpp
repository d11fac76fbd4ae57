#include "core/profile/save_watch.h"

#include "core/dialog/dialog.h"
#include "core/dialog/message_menu.h"
#include "core/menus/menu_manager.h"
#include "engine/core/runtime.h"
#include "engine/data/key_value_store.h"

namespace korvel {
namespace {

// Outlives a scene reload, which does not make the disk any roomier.
struct SaveNotice {
  bool told = false;
};

// The common dialog replaces what it shows, and another question must not be lost to this one.
bool DialogIsFree() {
  const MenuBase* top = MenuManager::Instance->GetActiveMenu();
  const auto* popup = qobject_cast<const PopUpMenuBase*>(top);
  const bool dialog_busy = MessageMenu::Instance && MessageMenu::Instance->IsActive();
  return !dialog_busy && !(popup && popup->Tweening());
}

}  // namespace

void SaveWatch::OnFrame() {
  bool& told = Runtime::State<SaveNotice>().told;
  if (Runtime::Get().Store().IsBehind()) {
    if (!told && DialogIsFree()) {
      told = true;
      Tell();
    }
    return;
  }
  told = false;
  if (std::exchange(showing_, false)) MessageMenu::Instance->CloseMenu();
}

void SaveWatch::Tell() {
  showing_ = true;
  ShowDialog({.message = LanguageManager::GetText(Texts::SaveFailed),
              .on_close = Weak(this, [this] { showing_ = false; }),
              .title = LanguageManager::GetText(Texts::SaveFailed_Title)});
}

}  // namespace korvel

#include "moc_save_watch.cpp"
