#pragma once

#include "online/log/online_log_class.h"

namespace korvel {

struct MsgClass;

// What the rest of the game may ask of the online duel. Its part of the profile is OnlineLogClass.

// Whether the player has come far enough for the online duel.
bool IsOnlineUnlocked();
// The main menu's button: connects, tells the player whatever the server has to say, then opens
// the lobby. False when another process of the room service runs, which speaks for itself.
bool EnterOnline();
// Keeps a server's message that leads into the online duel, for the lobby's inbox.
void AddToOnlineInbox(const MsgClass& message);

}  // namespace korvel
