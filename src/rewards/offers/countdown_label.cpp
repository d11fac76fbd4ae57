#include "rewards/offers/countdown_label.h"

#include "shell/text/fa.h"

namespace korvel {

CountdownLabel::CountdownLabel() { setProperty("handler", "OnPointerClick"); }

void CountdownLabel::OnPointerClick() {}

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
    OnEnable();
  } else {
    SetActive(true);
  }
}

}  // namespace korvel
