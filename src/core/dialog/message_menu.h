#pragma once

#include "core/dialog/dialog.h"
#include "core/menus/pop_up_menu.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace korvel {

// The common dialog box. Each Show replaces whatever it showed before. Code that only shows
// something calls ShowDialog, in dialog.h, and needs nothing more of this class.
class MessageMenu : public PopUpDialogBoxMenu<MessageMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int defMessageFontSize MEMBER DefMessageFontSize REQUIRED)
  Q_PROPERTY(korvel::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(korvel::Label* message MEMBER Message REQUIRED)
  Q_PROPERTY(korvel::Label* confirmOkLabel MEMBER ConfirmOkLabel REQUIRED)
  Q_PROPERTY(korvel::Label* confirmNoLabel MEMBER ConfirmNoLabel REQUIRED)
  Q_PROPERTY(QQuickItem* confirmNoBtn MEMBER ConfirmNoBtn REQUIRED)
  Q_PROPERTY(QQuickItem* msgMenu MEMBER MsgMenu REQUIRED)
  Q_PROPERTY(QQuickItem* rateUsMenu MEMBER RateUsMenu REQUIRED)
  Q_PROPERTY(QQuickItem* noConnectionMenu MEMBER NoConnectionMenu REQUIRED)
  Q_PROPERTY(korvel::Picture* fullImg MEMBER FullImg REQUIRED)
  Q_PROPERTY(korvel::Picture* img MEMBER Img REQUIRED)
  Q_PROPERTY(QQuickItem* korvelCharacter MEMBER KorvelCharacter REQUIRED)
  Q_PROPERTY(QQuickItem* exitBtn MEMBER ExitBtn REQUIRED)

 public:
  void Show(Dialog dialog);

  int DefMessageFontSize = 0;
  Label* Title = nullptr;
  Label* Message = nullptr;
  Label* ConfirmOkLabel = nullptr;  // The OK button stands alone when there is no No button.
  Label* ConfirmNoLabel = nullptr;
  QQuickItem* ConfirmNoBtn = nullptr;
  QQuickItem* MsgMenu = nullptr;
  QQuickItem* RateUsMenu = nullptr;
  QQuickItem* NoConnectionMenu = nullptr;
  Picture* FullImg = nullptr;
  Picture* Img = nullptr;
  QQuickItem* KorvelCharacter = nullptr;
  QQuickItem* ExitBtn = nullptr;

 private:
  void PrepareActiveMenu(DialogBoxTypeEnum type, const QString& confirm_btn_label);
  void PrepareBody(const Dialog& dialog);
};

}  // namespace korvel
