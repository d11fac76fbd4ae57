#pragma once

#include "engine/core/event.h"
#include "server/requests/server_reply.h"
#include "shell/text/language_manager.h"

namespace korvel {

// Tells the player that a request failed, or that there is no connection, and closes on any answer.
void ShowRetryDialog(const ResponseStatusClass& status, Action retry, Action give_up = {},
                     Texts text = Texts::AnErrorOccurred);

}  // namespace korvel
