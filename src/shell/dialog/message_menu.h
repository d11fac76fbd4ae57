#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/dialog/dialog_box_type.h"
#include "shell/menus/pop_up_menu.h"
#include "shell/text/language_manager.h"

namespace korvel {

// What to tell or ask the player. `message` and `title` are already shaped.
struct Dialog {
  QString message;
  DialogBoxTypeEnum type = DialogBoxTypeEnum::Message;
  PopUpDialogBoxMenuBase::Answer callback;
  Action on_close;
  QString title;
  QString confirm_btn_label;  // "OK label-No label", unshaped. Only a Confirm uses it.
  Sprite img;
  bool close_on_ok = true;
  bool lock_cancel_and_back = false;
  bool show_korvel = false;
  int font_size = 0;  // 0 for the default.
};

// The common dialog box. Each Show replaces whatever it showed before.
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

// A text of the table with one OK button.
void ShowNotice(Texts text, PopUpDialogBoxMenuBase::Answer callback = {});

}  // namespace korvel
