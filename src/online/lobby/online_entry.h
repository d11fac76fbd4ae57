#pragma once

#include "online/rooms/room_service_controller.h"

namespace korvel {

// The way from the main menu into the online lobby: the online mode starts, then the player is told
// whatever the server has to say. The reply is OnlineManager::OnlineInfo.
class OnlineEntry {
 public:
  // False when another process of the room service runs, which speaks for itself.
  static bool Begin();
  static void OnOnlineInitFinish(RoomCtrlResultEnum status, const QString& err_code);
};

}  // namespace korvel
