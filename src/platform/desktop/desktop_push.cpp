/*
 * Answers push requests from settable members, through a queued call and OnToken.
 */
#include "platform/desktop/desktop_push.h"

namespace korvel {

void DesktopPush::CheckDependencies(std::function<void(bool)> answer) {
  // Queued, so that answer runs after the caller returns, with available as it is then.
  QMetaObject::invokeMethod(
      this, [this, answer] { answer(available); }, Qt::QueuedConnection);
}

void DesktopPush::RequestToken() {
  if (!token_.isEmpty()) OnToken.Raise(token_);
}

void DesktopPush::SetToken(const QString& token) {
  token_ = token;
  OnToken.Raise(token_);
}

}  // namespace korvel
