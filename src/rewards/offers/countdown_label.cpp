/*
 * Writes the time left into up to two labels, either of which may be absent, and opens the special
 * offer on a click. Only the first label's text goes through faConvert.
 */
#include "rewards/offers/countdown_label.h"

#include "rewards/offers/special_offer_manager.h"
#include "shell/startup/linker.h"
#include "shell/text/fa.h"

namespace korvel {

CountdownLabel::CountdownLabel() { setProperty("handler", "OnPointerClick"); }

void CountdownLabel::OnPointerClick() {
  Linker::Link->SpecialOfferHandler->ShowSpecialOffer([] {});
}

void CountdownLabel::ShowPlainText(const QString& text) {
  if (TimerLabel) TimerLabel->SetText(text);
}

void CountdownLabel::ShowTime(const TimeInfoStruct& left) {
  const QString text = CountdownText(Mode, left);
  ShowPlainText(Fa::faConvert(text));
  if (TimerLabelTmp) TimerLabelTmp->setProperty("text", text);
}

void CountdownLabel::Open() {
  if (IsActive()) {
    // Called by hand so that opening a label that is already active runs its enabling work again.
    OnEnable();
  } else {
    SetActive(true);
  }
}

}  // namespace korvel

#include "moc_countdown_label.cpp"
