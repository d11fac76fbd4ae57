#include "core/time/countdown_label.h"

#include "core/game/hub_services.h"
#include "core/text/fa.h"

namespace korvel {

CountdownLabel::CountdownLabel() { setProperty("handler", "OnPointerClick"); }

void CountdownLabel::OnPointerClick() { AskHub(Hub().show_special_offer); }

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

#include "moc_countdown_label.cpp"
