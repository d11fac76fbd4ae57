#pragma once

#include <functional>

#include "core/menus/pop_up_menu.h"

namespace korvel {

// A popup of numbered buttons that hands back the one pressed, below the count it was given.
class SelectOfflineDesignTester : public PopUpDialogBoxMenu<SelectOfflineDesignTester> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int designCount READ GetDesignCount NOTIFY designCountChanged)

 public:
  // Opens it.
  static void Pick(int design_count, std::function<void(int)> callback);
  void Init(int design_count, std::function<void(int)> callback);
  Q_INVOKABLE void OnDesignNumBtnClick(int design_id);
  void OnBackPressed() override {}  // Only a number closes it.
  int GetDesignCount() const { return DesignCount; }

  std::function<void(int)> CallbackCustom;
  int DesignCount = 0;

 signals:
  void designCountChanged();
};

}  // namespace korvel
