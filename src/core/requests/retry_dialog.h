#pragma once

#include "core/requests/server_reply.h"
#include "core/text/language_manager.h"
#include "engine/core/event.h"

namespace korvel {

// Tells the player that a request failed, or that there is no connection, and closes on any answer.
void ShowRetryDialog(const ResponseStatusClass& status, Action retry, Action give_up = {},
                     Texts text = Texts::AnErrorOccurred);

}  // namespace korvel
