/*
 * Shows a countdown's remaining time and can close itself when that countdown finishes. Follow
 * leaves the old countdown and opens the label on the new one. OnEnable and OnDisable then add and
 * remove the subscriptions as the label comes and goes.
 */
#include "core/time/countdown_label.h"

#include "core/game/hub_services.h"
#include "core/text/fa.h"
#include "core/time/countdown.h"

namespace korvel {

CountdownLabel::CountdownLabel(HearsFinish hears_finish) : hears_finish_(hears_finish) {
  setProperty("handler", "OnPointerClick");
}

void CountdownLabel::OnPointerClick() { AskHub(Hub().show_special_offer); }

void CountdownLabel::ShowPlainText(const QString& text) {
  if (TimerLabel) TimerLabel->SetText(text);
}

void CountdownLabel::Follow(Countdown* countdown) {
  if (countdown_) {
    countdown_->OnUpdateTime.RemoveAll(this);
    countdown_->OnTimeFinish.RemoveAll(this);
  }
  countdown_ = countdown;
  // Subscribed here, the finish reaches a hidden label too. Follow a countdown after it has taken
  // its callbacks: TakeCallbacks clears OnTimeFinish, this subscription included.
  if (hears_finish_ == HearsFinish::kFromBinding) HearFinish();
  Open();
}

void CountdownLabel::OnEnable() {
  if (!countdown_) return;
  OnDisable();  // So that nothing is subscribed twice.
  const auto refresh = [this] { ShowTime(countdown_->LabelInfo()); };
  // OnUpdateTime comes only on a change, so without this call the old text would stay until then.
  refresh();
  countdown_->OnUpdateTime.Add(this, refresh);
  if (hears_finish_ == HearsFinish::kWhileShown) HearFinish();
}

void CountdownLabel::OnDisable() {
  if (!countdown_) return;
  countdown_->OnUpdateTime.RemoveAll(this);
  if (hears_finish_ == HearsFinish::kWhileShown) countdown_->OnTimeFinish.RemoveAll(this);
}

void CountdownLabel::Open() {
  if (IsActive()) {
    // The label is already active, so its subscriptions are renewed by a direct call.
    OnEnable();
  } else {
    SetActive(true);
  }
}

void CountdownLabel::ShowTime(const TimeInfoStruct& left) {
  const QString text = CountdownText(Mode, left);
  // TimerLabel gets the shaped text, TimerLabelTmp the same text in typing order.
  ShowPlainText(Fa::faConvert(text));
  if (TimerLabelTmp) TimerLabelTmp->setProperty("text", text);
}

void CountdownLabel::HearFinish() {
  if (AutoDisable) countdown_->OnTimeFinish.Add(this, &CountdownLabel::Close);
}

}  // namespace korvel

#include "moc_countdown_label.cpp"
