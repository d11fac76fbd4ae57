#include "core/menus/menu_manager.h"

#include "engine/scene/stage.h"
#include "engine/scene/transform.h"

namespace korvel {

void MenuManager::OnCreate() {
  Stage::Get().OnBackKey.Add(this, [this] {
    if (!lock_back_ && !back_key_disabled_) BackPress();
  });
}

void MenuManager::CreateInstance(const QString& class_name) {
  // Hidden, so that its hooks run when it is pushed, like those of a menu in the scene.
  auto* menu = Instantiate<MenuBase>(Stage::Get().Template(class_name), RootInsantiate,
                                     {{"visible", false}});
  if (menu && menu->IsPage) menu->setParentItem(PageRoot);
}

void MenuManager::OpenMenu(MenuBase* menu) {
  if (menu->DisableMenusUnderneath) SetCoveredMenusActive(false, menu);
  if (menu->UnwindsStack) UnwindThrough(menu);
  BringToFront(menu);
  stack_.emplace_back(menu);
  if (menu->CoversMenusUnderneath) {
    // However it comes to be hidden, what it covered is drawn again in the same frame.
    connect(menu, &QQuickItem::visibleChanged, this, &MenuManager::LeaveOutCoveredMenus,
            Qt::UniqueConnection);
  }
  LeaveOutCoveredMenus();
  OnSettled.Raise();
}

void MenuManager::CloseMenu(MenuBase* menu) {
  if (IsTopMenu(menu)) Withdraw(menu);
}

void MenuManager::Withdraw(MenuBase* menu) {
  const auto entry = std::find(stack_.rbegin(), stack_.rend(), menu);
  if (entry == stack_.rend()) return;
  stack_.erase(std::next(entry).base());
  Dismiss(menu);
  SetCoveredMenusActive(true);
  LeaveOutCoveredMenus();
  OnSettled.Raise();
}

void MenuManager::UnwindThrough(const MenuBase* menu) {
  while (std::count(stack_.begin(), stack_.end(), menu) > 0) {
    MenuBase* top = stack_.back();
    stack_.pop_back();
    if (top && top != menu) Dismiss(top);
  }
}

void MenuManager::Dismiss(MenuBase* menu) {
  menu->SetActive(false);
  menu->SetLeftOut(false);
  if (!menu->DestroyWhenClosed) return;
  std::erase(stack_, menu);
  menu->ForgetInstance();
  Destroy(menu);
}

void MenuManager::SetCoveredMenusActive(bool active, const MenuBase* except) {
  // Picked out first: the hooks that run below may open and close menus.
  std::vector<QPointer<MenuBase>> covered;
  for (auto menu = stack_.rbegin(); menu != stack_.rend(); ++menu) {
    if (!*menu) continue;
    if (*menu != except) covered.push_back(*menu);
    if ((*menu)->DisableMenusUnderneath) break;
  }
  for (const QPointer<MenuBase>& menu : covered) {
    if (menu) menu->SetActive(active);
  }
}

void MenuManager::LeaveOutCoveredMenus() {
  bool covered = false;
  std::vector<const MenuBase*>
      seen;  // A menu that stands on the stack twice shows where it is top.
  for (auto menu = stack_.rbegin(); menu != stack_.rend(); ++menu) {
    if (!*menu || std::ranges::count(seen, menu->data()) > 0) continue;
    seen.push_back(*menu);
    (*menu)->SetLeftOut(covered);
    covered = covered || ((*menu)->CoversMenusUnderneath && (*menu)->IsActive());
  }
}

MenuBase* MenuManager::GetActiveMenu() const { return stack_.empty() ? nullptr : stack_.back(); }

void MenuManager::BackPress() {
  if (MenuBase* top = GetActiveMenu()) top->OnBackPressed();
}

void MenuManager::SetLockBack(bool set_lock) {
  if (std::exchange(lock_back_, set_lock) && !set_lock) OnSettled.Raise();
}

}  // namespace korvel

#include "moc_menu_manager.cpp"
