#pragma once

namespace korvel::standin {

// Room events: the codes the game raises and hears, as numbers of the wire.
enum RoomEvent {
  kMatchUpdate = 22,
  kStartRound = 41,
  kRoundResult = 42,
  kRoomsInfo = 43,
  kChatLine = 44,
  kSurrender = 45,
  kHint = 46,
  kKick = 49,
  kForceUpdate = 50,
  kMatchAgain = 51,
  kSurrenderRefused = 52,
};

}  // namespace korvel::standin
