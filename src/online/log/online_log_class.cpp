/*
 * Looks up and edits the player's stored online records, which are plain lists searched from the
 * front by room or round id. Lookups return pointers into those lists, or null, and create
 * nothing; BuildRoundLog is the one that adds a round. AddSlotCache alone saves the profile part.
 */
#include "online/log/online_log_class.h"

#include <QDebug>
#include <algorithm>

#include "core/profile/profile_helper.h"

namespace korvel {
namespace {

// A template, so that one search serves both the const and the mutable lookups: the pointer takes
// its constness from the list.
template <class Rounds>
auto* FindRound(Rounds& rounds, int round_id) {
  const auto found = std::ranges::find(rounds, round_id, &RoundResultLog::round_id);
  return found == rounds.end() ? nullptr : &*found;
}

template <class Rooms>
auto* FindRoom(Rooms& rooms, const QString& room_id) {
  const auto found = std::ranges::find(rooms, room_id, &OnlineClientRoomLog::RoomId);
  return found == rooms.end() ? nullptr : &*found;
}

}  // namespace

RoundResultLog* OnlineClientRoomLog::BuildRoundLog(int round_id) {
  if (RoundResultLog* existing = GetRoundLog(round_id)) {
    qWarning().noquote() << "BuildRoundLog: round log '" + QString::number(round_id) +
                                "' exist before";
    // The existing log comes back with its contents, not reset, so a second call for a round loses
    // nothing.
    return existing;
  }
  // Appending may move the whole list, which ends earlier pointers to this room's rounds.
  return &RoundsLog.emplace_back(RoundResultLog{.round_id = round_id});
}

RoundResultLog* OnlineClientRoomLog::GetRoundLog(int round_id) {
  return FindRound(RoundsLog, round_id);
}

const RoundResultLog* OnlineClientRoomLog::GetRoundLog(int round_id) const {
  return FindRound(RoundsLog, round_id);
}

OnlineClientRoomLog* OnlineLogClass::GetRoomLog(const QString& room_id) {
  return FindRoom(Rooms, room_id);
}

const OnlineClientRoomLog* OnlineLogClass::GetRoomLog(const QString& room_id) const {
  return FindRoom(Rooms, room_id);
}

// Goes through the room first, so null can mean either a missing room or a missing round.
RoundResultLog* OnlineLogClass::GetRoundLog(const QString& room_id, int round_id) {
  OnlineClientRoomLog* room = GetRoomLog(room_id);
  return room ? room->GetRoundLog(round_id) : nullptr;
}

const RoundResultLog* OnlineLogClass::GetRoundLog(const QString& room_id, int round_id) const {
  const OnlineClientRoomLog* room = GetRoomLog(room_id);
  return room ? room->GetRoundLog(round_id) : nullptr;
}

// Hint counts and slot entries of the room are kept in their own lists and stay.
bool OnlineLogClass::RemoveRoomLog(const QString& room_id) {
  return std::erase_if(Rooms, [&](const auto& room) { return room.RoomId == room_id; }) > 0;
}

int OnlineLogClass::GetHintCacheCount(const QString& room_id) const {
  const auto found = std::ranges::find(HintCache, room_id, &HintCacheModel::RoomId);
  return found == HintCache.end() ? 0 : found->Count;
}

void OnlineLogClass::AddHintCache(const QString& room_id) {
  const auto found = std::ranges::find(HintCache, room_id, &HintCacheModel::RoomId);
  if (found != HintCache.end()) {
    ++found->Count;
  } else {
    // Count starts at 1 in a new entry, so this already counts the first hint: 0 without an entry,
    // then 1, then 2.
    HintCache.push_back({.RoomId = room_id});
  }
}

void OnlineLogClass::AddSlotCache(const QString& room_id) {
  // The early return keeps each room in the list once and spares a save.
  if (InSlotCache(room_id)) return;
  SlotCache.push_back(room_id);
  ProfileHelper::SavePart<OnlineLogClass>();
}

bool OnlineLogClass::InSlotCache(const QString& room_id) const {
  return std::ranges::count(SlotCache, room_id) > 0;
}

}  // namespace korvel
