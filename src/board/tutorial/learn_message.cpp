/*
 * Steps through a queue of texts in one label and calls back after the last.
 */
#include "board/tutorial/learn_message.h"

namespace korvel {

void LearnMessage::Show(Action on_finish, int font_size, QStringList messages) {
  on_finish_ = std::move(on_finish);
  unread_ = std::move(messages);
  Message->SetFontSize(font_size);
  // Needs at least one message, since takeFirst must not be called on an empty list.
  Message->SetText(unread_.takeFirst());
  SetActive(true);
}

void LearnMessage::OnContinueClick() {
  if (!unread_.isEmpty()) {
    Message->SetText(unread_.takeFirst());
    return;
  }
  // Emptied before the call, so the callback runs once per Show.
  if (const Action on_finish = std::exchange(on_finish_, {})) on_finish();
  SetActive(false);
}

}  // namespace korvel

#include "moc_learn_message.cpp"
