/*
 * Shows the dialog for a failed request, of the no-internet type when the status has HttpError
 * set, and runs the action that matches the player's answer.
 */
#include "core/requests/retry_dialog.h"

#include "core/dialog/dialog.h"

namespace korvel {

void ShowRetryDialog(const ResponseStatusClass& status, Action retry, Action give_up, Texts text) {
  ShowDialog({
      .message = LanguageManager::GetText(text),
      .type = status.HttpError ? DialogBoxTypeEnum::NoInternet : DialogBoxTypeEnum::Retry,
      .callback =
          [retry = std::move(retry), give_up = std::move(give_up)](bool ok) {
            // Either action may be empty; the answer then runs nothing.
            if (const Action& chosen = ok ? retry : give_up) chosen();
          },
  });
}

}  // namespace korvel
