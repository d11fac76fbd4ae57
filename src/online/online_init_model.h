#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/messages/msg_class.h"
#include "core/profile/safe_int.h"
#include "online/match/event_info.h"
#include "online/match/finished_match_info.h"
#include "online/match/match_info.h"
#include "online/match/room_events.h"

namespace korvel {

// The notice that this version is too old for the online mode.
struct ExpireModel {
  bool is_expired = false;              // A newer version exists; the player may go on.
  bool is_force_expired = false;        // Upgrade, or leave the online mode.
  bool is_total_force_expired = false;  // This version may no longer play.
  QString message;
  KORVEL_RECORD(ExpireModel, is_expired, is_force_expired, is_total_force_expired, message)
};

// The announcement of maintenance. Without is_alert it keeps the player out.
struct DownTimeModel {
  bool DownTime() const { return !message.isEmpty(); }

  bool is_alert = false;
  QString message;
  KORVEL_RECORD(DownTimeModel, is_alert, message)
};

struct GameStats {
  int w3 = 0;  // Words of 3 letters found in all matches, and so on.
  int w4 = 0;
  int w5 = 0;
  int w6 = 0;
  int w7 = 0;
  KORVEL_RECORD(GameStats, w3, w4, w5, w6, w7)
};

// The player's online profile. The reply's level, gem and levelSeed are copied into the SafeInt
// fields when it is accepted, and only those are read and changed afterwards.
struct OnlineProfile {
  int total_score() const {
    return game_stats.w3 + game_stats.w4 + game_stats.w5 + game_stats.w6 + game_stats.w7;
  }
  // Takes level, gem and levelSeed into their SafeInt fields.
  void SecureCounters() {
    Level = SafeInt(level);
    Gem = SafeInt(gem);
    LevelSeed = SafeInt(levelSeed);
  }

  QString nickname;
  int xp = 0;          // Within the level.
  int new_max_xp = 0;  // That completes the level.
  int pic_id = 0;      // The avatar's number.
  int win_games = 0;
  int draw_games = 0;
  int lose_games = 0;
  int all_games = 0;
  int total_rate = 0;
  int weekly_rate = 0;
  int monthly_rate = 0;
  int level = 0;
  SafeInt Level;
  int gem = 0;
  SafeInt Gem;
  int levelSeed = 0;
  SafeInt LevelSeed;
  GameStats game_stats;
  int max_change_nick = 0;  // Nickname changes left.
  KORVEL_RECORD(OnlineProfile, nickname, xp, new_max_xp, pic_id, win_games, draw_games, lose_games,
                all_games, total_rate, weekly_rate, monthly_rate, level, Level, gem, Gem, levelSeed,
                LevelSeed, game_stats, max_change_nick)
};

enum class RoomLobbyEnum { SqlLobby = 0, Default = 1 };

// Where and how to reach the room service. The init reply carries it as "room_service".
struct RoomServiceInitConfig {
  QString master_server_address;  // "host" or "host:port".
  QString plugin_name;            // The server side that every created room names.
  RoomLobbyEnum lobby_type = RoomLobbyEnum::SqlLobby;
  KORVEL_RECORD(RoomServiceInitConfig, master_server_address, plugin_name, lobby_type)
};

struct OnlineInitConfig {
  bool chat_enabled = false;
  KORVEL_RECORD(OnlineInitConfig, chat_enabled)
};

// How an event finds opponents: an extra filter clause whose placeholders "{0}", "{1}", … the
// parameters fill, and how long an empty room lives.
struct EventMatchMakeModel {
  QString query;
  std::vector<QString> parameters;
  int room_ttl = 0;
  KORVEL_RECORD(EventMatchMakeModel, query, parameters, room_ttl)
};

// One online event now open.
struct EventsModel {
  // What a match or a room of this event carries.
  EventInfo ToEventInfo() const { return {title, description, room_config}; }

  QString title;
  QString description;
  double end_timestamp = 0;  // UTC seconds.
  EventMatchMakeModel match_make;
  RoomConfig room_config;
  KORVEL_RECORD(EventsModel, title, description, end_timestamp, match_make, room_config)
};

// An extra match slot; also the reply of buying one.
struct ExtraSlotModel {
  int gem = 0;
  int gem_take = 0;  // What the slot cost.
  QString slot_id;
  KORVEL_RECORD(ExtraSlotModel, gem, gem_take, slot_id)
};

struct SideEventModel {
  QString title;
  QString desc1;
  QString desc2;
  QString btn;
  QString end_time_label;
  double end_timestamp = 0;
  QString url;
  bool is_reg = false;
  KORVEL_RECORD(SideEventModel, title, desc1, desc2, btn, end_time_label, end_timestamp, url,
                is_reg)
};

struct SideEventRegisterCheck {
  bool is_reg = false;
  KORVEL_RECORD(SideEventRegisterCheck, is_reg)
};

// The reply to the online mode's init call, which the online state holds until the next one. An
// empty one has empty lists, an empty profile and none of the optional parts.
struct OnlineInitModel {
  bool extra_slot_exist() const { return extra_slot && !extra_slot->slot_id.isEmpty(); }
  bool MessageExist(int last_seen_msg_id) const {
    return message && !message->Message.isEmpty() &&
           (message->IsRepeat != 0 || message->Id != last_seen_msg_id);
  }
  bool SideEventExist() const { return side_event && !side_event->title.isEmpty(); }
  // The players not to be matched with: those of `lo`, then the opponent of every finished match
  // who is not in `lo`, as literals of the lobby's filter joined by ",".
  QString GetIgnoreOpponents() const;
  // The first active event, which match making uses.
  const EventsModel* MainEvent() const {
    return active_events.empty() ? nullptr : &active_events.front();
  }
  bool InCurRooms(const QString& room_id) const;

  int sv = 0;  // The shop catalogue's store version.
  std::vector<CurRoomModel> cur_rooms;
  std::vector<FinishedMatchInfo> finished_matches;
  std::vector<EventsModel> active_events;
  OnlineProfile online_profile;
  std::optional<ExtraSlotModel> extra_slot;
  ExpireModel expire;
  OnlineInitConfig config;
  RoomServiceInitConfig room_service;
  double utc_timestamp = 0;
  int max_games = 0;
  int max_allowd_room = 0;  // 0 is no limit.
  int slot_price = 0;
  bool banned = false;
  bool is_local = false;
  int last_hint = 0;  // Hints the server has counted.
  int hint_price = 0;
  DownTimeModel down_time;
  std::vector<LevelsMaxXp> old_level_xps;
  std::optional<MsgClass> message;
  bool GetSocketRoomInfo = false;  // Ask room copies through the room, not the game server.
  std::optional<SideEventModel> side_event;
  QString i;  // When set, no new match may start, and this says why.
  std::vector<QString> lo;
  KORVEL_RECORD(OnlineInitModel, sv, cur_rooms, finished_matches, active_events, online_profile,
                extra_slot, expire, config, room_service, utc_timestamp, max_games, max_allowd_room,
                slot_price, banned, is_local, last_hint, hint_price, down_time, old_level_xps,
                message, GetSocketRoomInfo, side_event, i, lo)
};

}  // namespace korvel
