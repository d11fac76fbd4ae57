#pragma once

#include "online/rooms/room_service_controller.h"

namespace korvel {

// The way from the main menu into the online lobby: the online mode starts, then the player is told
// whatever the server has to say. The reply is OnlineManager::OnlineInfo.
class OnlineEntry {
 public:
  static void Begin();
  static void OnOnlineInitFinish(RoomCtrlResultEnum status, const QString& err_code);
};

}  // namespace korvel
