#pragma once

namespace korvel {

// If the player stands on the level that opens a side mode, says so, once for each mode.
void GreetOpenedMode();

}  // namespace korvel
