/*
 * Binds a label to its countdown through the shared Follow.
 */
#include "core/time/timer_label_handler.h"

#include "core/time/timer_handler.h"

namespace korvel {

void TimerLabelHandler::Init(TimerHandler* handler) { Follow(handler); }

}  // namespace korvel

#include "moc_timer_label_handler.cpp"
