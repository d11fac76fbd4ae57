#pragma once

#include <optional>

#include "core/menus/pop_up_menu.h"
#include "core/text/language_manager.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace korvel {

// The shared popup that asks for one text. Open it, then prepare it with shaped texts.
class InputMenu : public PopUpDialogBoxMenu<InputMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::InputField* value MEMBER Value REQUIRED)
  Q_PROPERTY(korvel::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(QQuickItem* supportBtn MEMBER SupportBtn REQUIRED)
  Q_PROPERTY(korvel::Label* submitBtnLabel MEMBER SubmitBtnLabel REQUIRED)

 public:
  using ContentType = InputField::ContentType;

  // Opens the popup to stay open on OK. If it is open already, it turns to the new question.
  static InputMenu& Ask(Answer callback);
  // A callback that hands the field's text to `submit` on OK, unless the field is empty: then it
  // tells `when_empty`, when given.
  static Answer OnText(std::function<void(const QString&)> submit,
                       std::optional<Texts> when_empty = std::nullopt);

  static bool IsEmail(const QString& input);
  static bool IsText(const QString& input);
  static bool CheckPhoneNumInput(const QString& input);

  void Prepare(const QString& title, const QString& placeholder, ContentType content_type,
               bool show_support = false);
  // A field of several lines, and a button with a label of its own.
  void PrepareSupportInput(const QString& title, const QString& placeholder,
                           const QString& btn_label);

  Q_INVOKABLE void SupportBtnClick();

  InputField* Value = nullptr;
  Label* Title = nullptr;
  QQuickItem* SupportBtn = nullptr;
  Label* SubmitBtnLabel = nullptr;
};

}  // namespace korvel
