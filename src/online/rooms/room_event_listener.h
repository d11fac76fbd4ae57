#pragma once

#include <QString>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "online/match/match_info.h"
#include "online/match/room_events.h"
#include "platform/room_client.h"

namespace korvel {

// The one taker of the room client's callbacks, which can be set only once: when it is created it
// hands the client its callbacks and republishes each as an event of its own, so that the
// session controller, the disconnector and the online state all listen here and none of them
// calls RoomClient::SetCallbacks.
//
// The room's events are decoded by code. A payload that does not read as its record (empty, cut,
// not JSON, a field of the wrong type), and a code the game does not take, are dropped.
class RoomEventListener : public Unique<RoomEventListener> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The room's events.
  Event<const EventData<MatchInfo>&> OnUpdateCurrentMatch;            // 22
  Event<const RoomsBackups&> Init_OnRoomsInfoRecive;                  // 43
  Event<const EventData<MatchInfo::MessageClass>&> OnReceiveMessage;  // 44
  Event<KickReasonEnum> OnKick;                                       // 49
  Event<> OnForceUpdate;                                              // 50
  Event<> OnFailedSurrender;                                          // 52

  // The connection's callbacks, as the client gives them.
  Event<> OnConnectedToMaster;
  Event<const QString&> OnJoinedRoom;
  Event<int, const QString&> OnJoinRoomFailed;
  Event<int, const QString&> OnJoinRandomFailed;
  Event<int, const QString&> OnCreateRoomFailed;
  Event<> OnLeftRoom;
  Event<const QString&> OnAuthenticationFailed;
  Event<RoomClient::DisconnectCause> OnDisconnected;

  // What the client's event callback does; also for a test without a client.
  void Receive(int code, const QString& content);

 private:
  void OnCreate() override;
};

}  // namespace korvel
