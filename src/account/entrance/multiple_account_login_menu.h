#pragma once

#include "core/menus/pop_up_menu.h"

namespace korvel {

// The server knows this device: go on with its account, or log in to another one by e-mail?
class MultipleAccountLoginMenu : public PopUpDialogBoxMenu<MultipleAccountLoginMenu> {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void OnLoginByEmailClick();
  Q_INVOKABLE void OnLoginWidoutEmailClick();
};

}  // namespace korvel
