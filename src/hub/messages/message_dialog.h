#pragma once

#include "core/messages/msg_class.h"
#include "engine/core/event.h"

namespace korvel {

// Shapes a server's message, and gives it the buttons and the answer that its action calls for.
// A gift gets its button only: paying is left to the queue, which keeps the record of it.
void PrepareQueuedMessage(MsgClass& message);

// The same for a message shown outside the queue, which can only lead to a link or a menu.
void PreprareMessage(MsgClass& message);

// Shows a prepared message in the common dialog.
void ShowMessage(const MsgClass& message, Action on_close);

}  // namespace korvel
