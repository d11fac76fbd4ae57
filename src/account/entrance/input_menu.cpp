/*
 * Runs the single text popup that other menus share for their questions. A caller first calls Ask,
 * which opens the popup or takes over the open one and sets the callback, and then Prepare or
 * PrepareSupportInput to fill it. The callback, which OnText can build, reads the answer from the
 * shared instance. OK does not close the popup, so the code that handles the answer has to.
 */
#include "account/entrance/input_menu.h"

#include "account/support/support_menu.h"
#include "core/dialog/dialog.h"
#include "core/text/language_manager.h"

namespace korvel {
namespace {

constexpr int kShortestPhoneNumber = 11;
constexpr int kLongestPhoneNumber = 15;

}  // namespace

// A running animation is ended before IsActive is asked, so that the choice between reusing and
// opening rests on a settled state.
InputMenu& InputMenu::Ask(Answer callback) {
  if (Instance) Instance->CutAnimationShort();
  if (Instance && Instance->IsActive()) {
    Instance->Callback = std::move(callback);
    Instance->ShowInitMenu();
  } else {
    InitAndShowMenu(std::move(callback), {}, /*close_on_ok=*/false);
  }
  return *Instance;
}

InputMenu::Answer InputMenu::OnText(std::function<void(const QString&)> submit,
                                    std::optional<Texts> when_empty) {
  return [submit = std::move(submit), when_empty](bool ok) {
    // Read when the button is pressed, not when the callback is made, because Prepare empties the
    // field after Ask has stored the callback.
    const QString text = Instance->Value->Text();
    if (!ok) return;
    if (!text.isEmpty()) return submit(text);
    if (when_empty) ShowNotice(*when_empty);
  };
}

bool InputMenu::IsEmail(const QString& input) { return input.contains('@') && input.contains('.'); }

bool InputMenu::IsText(const QString& input) {
  // One letter of any script is enough: "12a" passes, while "123" and an empty text do not.
  return std::ranges::any_of(input, [](QChar c) { return c.isLetter(); });
}

bool InputMenu::CheckPhoneNumInput(const QString& input) {
  // Only the length counts, with both ends included: 11 and 15 characters pass, 10 and 16 do not.
  return input.size() >= kShortestPhoneNumber && input.size() <= kLongestPhoneNumber;
}

void InputMenu::Prepare(const QString& title, const QString& placeholder, ContentType content_type,
                        bool show_support) {
  Title->SetText(title);
  Value->SetText({});
  Value->SetContentType(content_type);
  Value->SetMultiLine(false);
  Value->SetPlaceholder(placeholder);
  Value->forceActiveFocus();
  SubmitBtnLabel->SetText(LanguageManager::GetText(Texts::MsgMenu_Ok));
  SupportBtn->setVisible(show_support);
}

void InputMenu::PrepareSupportInput(const QString& title, const QString& placeholder,
                                    const QString& btn_label) {
  Prepare(title, placeholder, ContentType::Standard);
  // Comes after Prepare, which turns several lines off and sets the OK label.
  Value->SetMultiLine(true);
  Value->forceActiveFocus();
  SubmitBtnLabel->SetText(btn_label);
}

// Support needs this same popup for its message, so the question steps aside and returns after it.
void InputMenu::SupportBtnClick() {
  if (Tweening()) return;
  const Action ask_again = [this, callback = Callback, title = Title->Text(), text = Value->Text(),
                            placeholder = Value->Placeholder(), type = Value->GetContentType()] {
    Ask(callback).Prepare(title, placeholder, type, /*show_support=*/true);
    // Prepare has emptied the field, so the typed text goes back last.
    Value->SetText(text);
  };
  CloseMenu({}, /*force_close=*/true);
  SupportMenu::InitAndShowMenu({}, ask_again, /*close_on_ok=*/true);
}

}  // namespace korvel

#include "moc_input_menu.cpp"
