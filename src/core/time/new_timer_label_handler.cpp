#include "core/time/new_timer_label_handler.h"

#include "core/time/new_timer_handler.h"

namespace korvel {

void NewTimerLabelHandler::Init(NewTimerHandler* handler) {
  OnDisable();
  handler_ = handler;
  Open();
}

void NewTimerLabelHandler::OnEnable() {
  if (!handler_) return;
  OnDisable();  // So that nothing is subscribed twice.
  const auto refresh = [this] { ShowTime(handler_->LabelInfo()); };
  refresh();
  handler_->OnUpdateTime.Add(this, refresh);
  if (AutoDisable) handler_->OnTimeFinish.Add(this, &CountdownLabel::Close);
}

void NewTimerLabelHandler::OnDisable() {
  if (!handler_) return;
  handler_->OnUpdateTime.RemoveAll(this);
  handler_->OnTimeFinish.RemoveAll(this);
}

}  // namespace korvel

#include "moc_new_timer_label_handler.cpp"
