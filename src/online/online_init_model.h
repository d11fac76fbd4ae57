#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/messages/msg_class.h"
#include "online/match/event_info.h"

namespace korvel {

// The notice that this version is too old for the online mode.
struct ExpireModel {
  bool is_expired = false;
  bool is_force_expired = false;
  QString message;
  KORVEL_RECORD(ExpireModel, is_expired, is_force_expired, message)
};

// The announcement of maintenance.
struct DownTimeModel {
  bool DownTime() const { return !message.isEmpty(); }

  bool is_alert = false;
  QString message;
  KORVEL_RECORD(DownTimeModel, is_alert, message)
};

// The reply to the online mode's init call. So far only what the way in from the main menu reads.
struct OnlineInitModel {
  bool MessageExist(int last_seen_msg_id) const {
    return message && !message->Message.isEmpty() &&
           (message->IsRepeat != 0 || message->Id != last_seen_msg_id);
  }

  ExpireModel expire;
  std::optional<MsgClass> message;
  DownTimeModel down_time;
  bool banned = false;
  std::vector<EventInfo> active_events;
  KORVEL_RECORD(OnlineInitModel, expire, message, down_time, banned, active_events)
};

}  // namespace korvel
