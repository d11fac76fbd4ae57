#pragma once

#include "core/menus/pop_up_menu.h"
#include "engine/widgets/label.h"

namespace korvel {

// The player's own invitation code, and the ways to send it to a friend.
class InviteMenu : public PopUpDialogBoxMenu<InviteMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString emailSubject MEMBER EmailSubject REQUIRED)
  Q_PROPERTY(korvel::Label* invitionCode MEMBER InvitionCode REQUIRED)

 public:
  void OnBackPressed() override { ExitMenu(); }

  Q_INVOKABLE void ShareToTelegram();
  Q_INVOKABLE void ShareToOther();
  Q_INVOKABLE void Sms();
  Q_INVOKABLE void Email();
  Q_INVOKABLE void ExitMenu() { CloseMenu(); }

  QString EmailSubject;
  Label* InvitionCode = nullptr;

 private:
  void OnEnable() override;
};

}  // namespace korvel
