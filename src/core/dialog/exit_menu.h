#pragma once

#include "core/menus/pop_up_menu.h"

namespace korvel {

// Asks before the app quits.
class ExitMenu : public PopUpDialogBoxMenu<ExitMenu> {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace korvel
