#include "online/rooms/room_disconnector.h"

namespace korvel {

void RoomDisconnector::Start(Action done) {
  if (done) done();
}

}  // namespace korvel

#include "moc_room_disconnector.cpp"
