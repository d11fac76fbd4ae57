#pragma once

#include "core/menus/pop_up_menu.h"

namespace korvel {

// Asks the player to accept the terms and the privacy policy. Only its opener closes it.
class PolicyMenu : public PopUpDialogBoxMenu<PolicyMenu> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackPressed() override {}

  Q_INVOKABLE void AcceptBtn() { AnswerAndStay(true); }
  Q_INVOKABLE void TermOfServiceBtn();
  Q_INVOKABLE void PrivacyPolicytBtn();
};

}  // namespace korvel
