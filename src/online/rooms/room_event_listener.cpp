#include "online/rooms/room_event_listener.h"

namespace korvel {

void RoomEventListener::OnCreate() {}

void RoomEventListener::Receive(int /*code*/, const QString& /*content*/) {}

}  // namespace korvel

#include "moc_room_event_listener.cpp"
