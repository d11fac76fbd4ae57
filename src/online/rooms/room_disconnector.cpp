/*
 * Takes the client out of its room and then off the service, in two stages driven by the
 * listener's events. Start subscribes before it asks for anything, OnLeftRoom moves on to the
 * disconnect, and OnDisconnected ends the object and calls `done`.
 */
#include "online/rooms/room_disconnector.h"

#include "online/rooms/room_event_listener.h"
#include "platform/platform.h"

namespace korvel {

void RoomDisconnector::Start(Action done) {
  RoomClient* rooms = Platform::Get().rooms.get();
  RoomEventListener* listener = RoomEventListener::Instance;
  if (!rooms || !rooms->IsConnected()) {
    if (done) done();
    return;
  }
  if (!listener) {  // Nobody would hear the disconnect.
    rooms->Disconnect();
    if (done) done();
    return;
  }
  auto* disconnector = new RoomDisconnector(listener, std::move(done));
  listener->OnLeftRoom.Add(disconnector, &RoomDisconnector::OnLeftRoom);
  listener->OnDisconnected.Add(disconnector, &RoomDisconnector::OnDisconnected);
  if (rooms->CurrentRoom()) {
    rooms->LeaveRoom(/*keep_place=*/true);
  } else {
    rooms->Disconnect();
  }
}

RoomDisconnector::RoomDisconnector(QObject* parent, Action done)
    : QObject(parent), done_(std::move(done)) {}

void RoomDisconnector::OnLeftRoom() {
  if (RoomClient* rooms = Platform::Get().rooms.get()) rooms->Disconnect();
}

void RoomDisconnector::OnDisconnected(RoomClient::DisconnectCause /*cause*/) {
  // The callback is moved to a local first, because done_ dies with the object and `done` must run
  // after the delete.
  const Action done = std::move(done_);
  delete this;  // Nothing of it is touched again: the events skip an owner that is gone.
  if (done) done();
}

}  // namespace korvel

#include "moc_room_disconnector.cpp"
