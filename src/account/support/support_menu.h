#pragma once

#include "core/menus/pop_up_menu.h"

namespace korvel {

// The ways to reach the game's support.
class SupportMenu : public PopUpDialogBoxMenu<SupportMenu> {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void SmsClick() { PrepareSupportBtn(/*sms=*/true); }
  Q_INVOKABLE void EmailClick() { PrepareSupportBtn(/*sms=*/false); }
  Q_INVOKABLE void BaClick();
  Q_INVOKABLE void EiClick();
  Q_INVOKABLE void RuClick();

 private:
  void PrepareSupportBtn(bool sms);
};

}  // namespace korvel
