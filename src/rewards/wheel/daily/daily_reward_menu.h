#pragma once

#include "core/menus/pop_up_menu.h"
#include "rewards/wheel/daily/wheel_rotate_manager.h"

namespace korvel {

// The popup with the wheel of fortune. While its wheel spins it can be neither cancelled nor left
// with the back key; either then reports cancel to its caller.
class DailyRewardMenu : public PopUpDialogBoxMenu<DailyRewardMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::WheelRotateManager* rotateManager MEMBER RotateManager REQUIRED)

 public:
  WheelRotateManager* RotateManager = nullptr;
};

}  // namespace korvel
