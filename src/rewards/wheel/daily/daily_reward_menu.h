#pragma once

#include "core/menus/pop_up_menu.h"

namespace korvel {

// The popup with the wheel of fortune. Not built yet: it closes at once.
class DailyRewardMenu {
 public:
  static void InitAndShowMenu(const PopUpDialogBoxMenuBase::Answer& /*callback*/,
                              const Action& on_close, bool /*close_on_ok*/) {
    on_close();
  }
};

}  // namespace korvel
