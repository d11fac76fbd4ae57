#include "core/time/timer_label_handler.h"

#include "core/time/timer_handler.h"

namespace korvel {

void TimerLabelHandler::Init(TimerHandler* handler) {
  if (handler_) {
    handler_->OnUpdateTime.RemoveAll(this);
    handler_->OnTimeFinish.RemoveAll(this);
  }
  handler_ = handler;
  // Kept while hidden, so that a label whose menu is closed is gone when the menu is next opened.
  if (AutoDisable) handler_->OnTimeFinish.Add(this, &CountdownLabel::Close);
  Open();
}

void TimerLabelHandler::OnEnable() {
  if (!handler_) return;
  OnDisable();  // So that nothing is subscribed twice.
  const auto refresh = [this] { ShowTime(handler_->LabelInfo); };
  refresh();
  handler_->OnUpdateTime.Add(this, refresh);
}

void TimerLabelHandler::OnDisable() {
  if (handler_) handler_->OnUpdateTime.RemoveAll(this);
}

}  // namespace korvel

#include "moc_timer_label_handler.cpp"
