#pragma once

#include <vector>

#include "core/menus/menu.h"

namespace korvel {

// The stack of open menus. The top one is the active screen and gets the back key.
class MenuManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* rootInsantiate MEMBER RootInsantiate REQUIRED)
  Q_PROPERTY(QQuickItem* pageRoot MEMBER PageRoot REQUIRED)

 public:
  static inline QPointer<MenuManager> Instance;

  MenuManager() { Instance = this; }

  void CreateInstance(const QString& class_name);
  // A menu opened twice stands on the stack twice, unless it unwinds the stack.
  void OpenMenu(MenuBase* menu);
  void CloseMenu(MenuBase* menu);  // Only when it is the top one.
  // Closes a menu that others may have covered meanwhile.
  void Withdraw(MenuBase* menu);

  MenuBase* GetActiveMenu() const;  // Null when nothing is open.
  bool IsTopMenu(const MenuBase* menu) const { return menu && GetActiveMenu() == menu; }

  int Depth() const { return static_cast<int>(stack_.size()); }

  void BackPress();
  // One flag for every holder: any release clears it.
  void SetLockBack(bool set_lock);
  bool LockBack() const { return lock_back_; }
  // For a dialog that can only end the app.
  void DisableBackKey() { back_key_disabled_ = true; }

  // Another menu has come to the top, or the back lock was released: a waiting popup may show now.
  Event<> OnSettled;

  QQuickItem* RootInsantiate = nullptr;  // Where popups go.
  QQuickItem* PageRoot = nullptr;        // Where pages go, under the top bar.

 private:
  void OnCreate() override;
  void UnwindThrough(const MenuBase* menu);
  void Dismiss(MenuBase* menu);
  void SetCoveredMenusActive(bool active, const MenuBase* except = nullptr);
  void LeaveOutCoveredMenus();

  std::vector<QPointer<MenuBase>> stack_;
  bool lock_back_ = false;
  bool back_key_disabled_ = false;
};

}  // namespace korvel
