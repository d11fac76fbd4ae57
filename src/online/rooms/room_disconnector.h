#pragma once

#include <QObject>

#include "engine/core/event.h"
#include "platform/room_client.h"

namespace korvel {

// Leaves the room the client is in, keeping the player's place, then disconnects, and calls
// `done` once when the client reports the disconnect. When the client is not connected, `done`
// runs at once. It lives on the scene's RoomEventListener, whose callbacks it follows, and goes
// with it.
class RoomDisconnector : public QObject {
  Q_OBJECT

 public:
  static void Start(Action done = {});

 private:
  explicit RoomDisconnector(QObject* parent, Action done);
  void OnLeftRoom();
  void OnDisconnected(RoomClient::DisconnectCause cause);

  Action done_;
};

}  // namespace korvel
