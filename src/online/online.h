#pragma once

namespace korvel {

// What the rest of the game may ask of the online duel.

// Adds bought gems to the player's online balance, and shows them.
void GiveGems(int amount);

}  // namespace korvel
