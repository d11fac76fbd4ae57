/*
 * Copies nickname, avatar and level from the online profile into the room client's player
 * properties, and does nothing while either the client or the online state is absent.
 */
#include "online/rooms/room_profile.h"

#include "online/online_manager.h"
#include "platform/platform.h"

namespace korvel {

void PublishRoomProfile() {
  RoomClient* rooms = Platform::Get().rooms.get();
  const OnlineManager* online = OnlineManager::Instance;
  if (!rooms || !online) return;
  const OnlineProfile& profile = online->OnlineInfo.online_profile;
  rooms->SetPlayerProperty("nickName", profile.nickname);
  rooms->SetPlayerProperty("avatarId", profile.pic_id);
  rooms->SetPlayerProperty("level", profile.Level.GetValue());
}

}  // namespace korvel
