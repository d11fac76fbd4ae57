/*
 * Fills the common dialog box from a Dialog and opens it. Show first clears away the previous
 * dialog, then picks one of three layouts and its button labels, then fills the body, and last
 * hands the callbacks to the base menu. ShowDialog and ShowNotice are the ways in for other code.
 */
#include "core/dialog/message_menu.h"

#include "core/text/fa.h"

namespace korvel {
namespace {

using enum DialogBoxTypeEnum;

struct ButtonLabels {
  QString ok;
  QString no;  // Empty for a single button.
};

ButtonLabels ConfirmLabels(const QString& from_caller) {
  // "Buy-Later" gives both labels. "Buy" or "Buy-" gives only the first, and No takes its default,
  // so a Confirm has two buttons whatever the caller passes. Parts after the second are ignored.
  const QStringList parts = from_caller.split('-');
  const auto part_or = [&](int index, Texts fallback) {
    const QString part = parts.value(index);
    return part.isEmpty() ? LanguageManager::GetText(fallback) : Fa::faConvert(part);
  };
  return {part_or(0, Texts::Yes), part_or(1, Texts::No)};
}

ButtonLabels LabelsOf(DialogBoxTypeEnum type, const QString& confirm_btn_label) {
  const auto labels = [](auto... texts) {
    // With a single text, `no` stays empty, and that is what hides the No button.
    return ButtonLabels{LanguageManager::GetText(texts)...};
  };
  switch (type) {
    case Confirm:
      return ConfirmLabels(confirm_btn_label);
    case UpgradeConfirm:
      return labels(Texts::MsgMenu_Update, Texts::MsgMenu_Cancel);
    case ForceUpgradeConfirm:
      return labels(Texts::MsgMenu_Update, Texts::MsgMenu_Exit);
    case Retry:
      return labels(Texts::MsgMenu_Retry, Texts::MsgMenu_Cancel);
    case Claim:
    case ExGift:
      return labels(Texts::MsgMenu_Claim);
    case HintCoin:
      return labels(Texts::MsgMenu_IncCoin);
    case DataProblem:
      return labels(Texts::MsgMenu_Exit);
    case OnlineHint:
      return labels(Texts::Online_Hint_Btn);
    // Also catches numbers from the server that the enum does not list.
    default:
      return labels(Texts::MsgMenu_Ok);
  }
}

}  // namespace

void MessageMenu::Show(Dialog dialog) {
  MakeWay();  // First: the previous close action may show a dialog of its own.
  PrepareActiveMenu(dialog.type, dialog.confirm_btn_label);
  KorvelCharacter->setVisible(dialog.show_korvel);
  // The other two layouts take no message, title or picture from the dialog.
  if (RootObject == MsgMenu) PrepareBody(dialog);
  ShowMenu(std::move(dialog.callback), std::move(dialog.on_close), dialog.close_on_ok,
           dialog.lock_cancel_and_back);
}

void MessageMenu::PrepareActiveMenu(DialogBoxTypeEnum type, const QString& confirm_btn_label) {
  // Hidden before RootObject changes, or the layout of the previous dialog would stay visible
  // under the new one.
  RootObject->setVisible(false);
  RootObject = type == NoInternet ? NoConnectionMenu : type == RateUs ? RateUsMenu : MsgMenu;
  RootObject->setVisible(true);

  const ButtonLabels labels = LabelsOf(type, confirm_btn_label);
  ConfirmOkLabel->SetText(labels.ok);
  ConfirmNoLabel->SetText(labels.no);
  ConfirmNoBtn->setVisible(!labels.no.isEmpty());
  ExitBtn->setVisible(type == HintCoin || type == OnlineHint);
}

void MessageMenu::PrepareBody(const Dialog& dialog) {
  const bool has_picture = !dialog.img.IsNull();
  // A picture without a message fills the box through FullImg, and the title is dropped. With a
  // message it goes to Img beside the text. The picture not in use gets an empty sprite, so
  // nothing of an earlier dialog remains.
  const bool picture_alone = has_picture && dialog.message.isEmpty();
  FullImg->SetSprite(picture_alone ? dialog.img : Sprite());
  FullImg->setVisible(picture_alone);
  Img->SetSprite(picture_alone ? Sprite() : dialog.img);
  Img->setVisible(has_picture && !picture_alone);
  Title->SetText(picture_alone ? QString() : dialog.title);
  Message->SetText(dialog.message);
  Message->SetFontSize(dialog.font_size > 0 ? dialog.font_size : DefMessageFontSize);
  Message->setVisible(!picture_alone);
}

void ShowDialog(Dialog dialog) { MessageMenu::Get().Show(std::move(dialog)); }

void ShowNotice(Texts text, std::function<void(bool ok)> callback) {
  ShowDialog({.message = LanguageManager::GetText(text), .callback = std::move(callback)});
}

}  // namespace korvel

#include "moc_message_menu.cpp"
