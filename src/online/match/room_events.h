#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "online/match/event_info.h"
#include "online/match/match_info.h"

namespace korvel {

// What travels through a room. Each payload is the JSON of the record named, with the field names
// as keys; a missing key keeps the field's default.
//
//   code  way      payload
//   22    in       EventData<MatchInfo>: a match update, applied in raise_id order
//   41    out      none: open the current round for this player
//   42    out      EventData<RoundResultLog>: the player's round
//   43    out      SerializableListModel<CurRoomModel>: copies of these rooms, please
//   43    in       RoomsBackups: the copies
//   44    out, in  EventData<MatchInfo::MessageClass>: a chat line (the server fills room_id)
//   45    out      EventData<QString>, Data empty: the player gives up
//   46    out      none: the player took a hint
//   49    in       KickReasonEnum as a decimal integer: the client is put out of the room
//   50    in       none: the game must start its session again
//   51    out      none: send the match again
//   52    in       none: giving up was refused
namespace room_event {
inline constexpr int kMatchUpdate = 22;
inline constexpr int kStartRound = 41;
inline constexpr int kRoundResult = 42;
inline constexpr int kRoomsInfo = 43;
inline constexpr int kChat = 44;
inline constexpr int kSurrender = 45;
inline constexpr int kHint = 46;
inline constexpr int kKick = 49;
inline constexpr int kForceUpdate = 50;
inline constexpr int kMatchInfoRequest = 51;
inline constexpr int kFailedSurrender = 52;
}  // namespace room_event

// What caused a match update. Only OnRejoin is the game's own: a stored copy replayed.
enum class EventStateEnum {
  StartPlayerNewRound = 1,
  PlayerRoundTimeFinish = 2,
  PlayerRoundFinish = 3,
  OnRejoin = 4,
  MatchFinish = 5,
  None = 6,
  NewPlayerJoin = 6,
  Chat = 7,
  BeforeStartMatch = 8,
};

// Why the room's server side puts the client out of a room.
enum class KickReasonEnum {
  None = 0,
  WrongRoom = 1,
  RoomInfoNotExist = 2,
  RebuildFailed = 3,
  VersionTotalForceExpired = 4,
  MissingArgument = 5,
  BlockJoinRoom = 8,
};

// The envelope of a room event. The game sends EventId empty and EventState 0.
template <class T>
struct EventData {
  EventData() = default;
  EventData(T data, int code, EventStateEnum state = {})
      : EventCode(code), Data(std::move(data)), EventState(state) {}

  int EventCode = 0;
  QString EventId;
  QString RoomId;
  T Data{};
  EventStateEnum EventState{};
  KORVEL_RECORD(EventData, EventCode, EventId, RoomId, Data, EventState)
};

// A room the player is in, as the init reply lists it.
struct CurRoomModel {
  QString RoomId;
  ::korvel::EventInfo EventInfo;
  KORVEL_RECORD(CurRoomModel, RoomId, EventInfo)
};

struct Matches {
  MatchInfo info;
  KORVEL_RECORD(Matches, info)
};

struct Room {
  std::vector<Matches> matches;  // Only the first counts.
  KORVEL_RECORD(Room, matches)
};

struct RoomBackup {
  // The stored match, when the server has one.
  const MatchInfo* Match() const {
    return Data && !Data->matches.empty() ? &Data->matches.front().info : nullptr;
  }

  QString RoomId;
  std::optional<Room> Data;  // None when the server has no copy.
  KORVEL_RECORD(RoomBackup, RoomId, Data)
};

// The server side's copies of rooms, through the room or the game server.
struct RoomsBackups {
  std::vector<RoomBackup> Rooms;
  KORVEL_RECORD(RoomsBackups, Rooms)
};

}  // namespace korvel
