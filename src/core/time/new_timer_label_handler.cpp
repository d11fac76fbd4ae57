/*
 * Binds a label to its countdown; converting the pointer needs the handler's full class.
 */
#include "core/time/new_timer_label_handler.h"

#include "core/time/new_timer_handler.h"

namespace korvel {

void NewTimerLabelHandler::Init(NewTimerHandler* handler) { Follow(handler); }

}  // namespace korvel

#include "moc_new_timer_label_handler.cpp"
