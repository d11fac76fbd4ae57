#pragma once

namespace korvel {

// Shows the room's server side who the player is: "nickName", "avatarId" and "level", each by its
// own set, from the online state's profile. The client keeps them for later connections.
void PublishRoomProfile();

}  // namespace korvel
