#pragma once

#include "core/dialog/dialog.h"

namespace korvel {

enum class RoomCtrlResultEnum {
  None,
  Success,
  HttpTimeout,
  Error,
  WaitForInternalProcess,
  VersionTotalForceExpired,
  TokenExpired,
  UserIsBanned,
  SocketTimeout,
  InitRequired,
  DowningTime,
  ForceUpdate,
  AuthFailed,
  RoomInfoNotExist,
  Kick_LeftRoom_WrongRoom,
};

// The connection to the room service. Not built yet: it never connects, and never answers.
class RoomServiceController {
 public:
  using InitCallback = std::function<void(RoomCtrlResultEnum result, const QString& err_code)>;
  using ErrorAnswer = std::function<void(bool retry, bool exit_to_menu)>;

  static void Init(const InitCallback& /*callback*/, bool /*show_loading*/) {
    ShowNotice(Texts::Online_ComingSoon);
  }
  static void CheckShowErrorMessage(RoomCtrlResultEnum /*error*/, const ErrorAnswer& /*answer*/,
                                    const InitCallback& /*init_callback*/,
                                    const QString& /*err_code*/) {}
};

}  // namespace korvel
