#pragma once

#include "core/menus/pop_up_menu.h"

namespace korvel {

// Tells its opener whether the first language was chosen. Only its opener closes it.
class LanguageMenu : public PopUpDialogBoxMenu<LanguageMenu> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackPressed() override {}

  Q_INVOKABLE void OnSelectLanguage(int id) { AnswerAndStay(id == 0); }
};

}  // namespace korvel
