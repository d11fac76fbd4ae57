/*
 * Runs the rooms of two-player matches: who holds a place, whose round it is, what is said and how
 * a match ends. A connection's text enters through Take, which checks it and passes it to one
 * handler. Most changes of a match go through Changed, which numbers the state, restarts the
 * deadline, saves, schedules and broadcasts. Tick drives what happens without a message: house
 * players, empty rooms and deadlines. Finish books the prizes and erases the room, so no reference
 * to a room may be used after a call that can reach it.
 */
#include "standin/rooms/room_service.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "standin/client_json.h"
#include "standin/rooms/room_events.h"
#include "standin/rooms/room_filter.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;

// The failure codes of the protocol.
enum Failure {
  kNoSuchRoom = 32758,
  kNoRoomMatches = 32760,
  kBadRoomRequest = 32762,
  kRoomFull = 32765,
  kInARoomAlready = 32766,
};

constexpr int kPlayersPerRoom = 2;
constexpr size_t kMostRooms = 20000;
constexpr int kMostRoomsHeld = 20;               // By one account: the game itself keeps to fewer.
constexpr int kMostSessionsPerAccount = 4;       // A few, for connections that died unnoticed.
constexpr size_t kMostPropertyBytes = 16 << 10;  // Of a session's or a room's properties.
constexpr size_t kMostLobbyProperties = 32;
constexpr std::int64_t kLongestTtlMs = 10 * 60 * 1000;
constexpr size_t kMostRoomsAsked = 50;
constexpr size_t kMostFilterChecks = 40000;  // A room against a clause, in one search.
// Stands for no due time at all; any real time is smaller, so std::min and the test in Schedule
// need no special case.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// Why the room's server side puts a client out of its room, as the game reads it: the place is
// taken by another connection of the same account.
constexpr int kKickReplaced = 8;

// A message of ours, but not as it should be: its connection closes.
struct BadMessage {};

// Wall-clock time rather than a steady clock, because such times are stored in the database and
// compared again after a restart.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A missing field and one of the wrong kind are treated alike: BadMessage, which closes the
// connection. The reference points into the message and lives no longer than it.
const Json& FieldOf(const Json& message, const char* name, bool (Json::*is_kind)() const noexcept) {
  const auto found = message.find(name);
  if (found == message.end() || !((*found).*is_kind)()) throw BadMessage{};
  return *found;
}

std::string TextOf(const Json& message, const char* name) {
  return FieldOf(message, name, &Json::is_string);
}

// Bytes that are not valid UTF-8 are replaced; by default dump would throw on them, and texts from
// clients end up in here.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json EventData(const std::string& room_id, int code, Json data, int state) {
  return {{"EventCode", code},
          {"EventId", ""},
          {"RoomId", room_id},
          {"Data", std::move(data)},
          {"EventState", state}};
}

// The first `letters` letters of UTF-8 text.
std::string Cut(const std::string& text, int letters) {
  int seen = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    // Bytes of the form 10xxxxxx continue a letter and are not counted. With letters = 1, a
    // two-byte letter followed by "a" is cut at byte 2, where the second letter starts, so no
    // letter is split.
    if ((text[at] & 0xC0) != 0x80 && seen++ == letters) return text.substr(0, at);
  }
  return text;
}

bool Holds(const Room& room, const std::string& account) {
  return std::ranges::count(room.places, account) > 0;
}

Json LobbyView(const Room& room) {
  Json view = Json::object();
  for (const std::string& name : room.lobby_properties) {
    // A listed name without a property is left out, so a filter sees it as missing. The test is
    // also needed because a constant object may not be indexed by an absent key.
    if (room.properties.contains(name)) view[name] = room.properties[name];
  }
  return view;
}

// The finished match as one player's history shows it, with the other player as the opponent. It
// reads match_result, so Finish must have filled that first. A match without an opponent gets
// empty or zero fields.
Json FinishedInfo(const Match& match, const std::string& account) {
  const auto opponent = std::ranges::find_if(
      match.players, [&](const MatchPlayer& player) { return player.id != account; });
  const bool alone = opponent == match.players.end();
  const Json& result = match.match_result;
  return {{"room_id", match.room_id},
          {"opponent_nickname", alone ? "" : opponent->nick_name},
          {"opponent_avatar", alone ? "0" : opponent->avatar_id},
          {"winner_id", result.value("winner_id", "")},
          {"opponent_level", alone ? 0 : opponent->level},
          {"match_canceled", result.value("match_canceled", false)},
          {"match_spoiled", result.value("match_spoiled", false)},
          {"opponent_id", alone ? "" : opponent->id},
          {"is_surrender", result.value("is_surrender", false)},
          {"event_info", match.event_info},
          {"extra_info_exist", false}};
}

Json RoundsLogs(const Match& match) {
  Json logs = Json::array();
  for (const auto& round : match.rounds_logs) logs.push_back({{"players_logs", round}});
  return logs;
}

}  // namespace

RoomService::RoomService(Database& database, Tokens& tokens, OnlinePlayers& players,
                         const Options& options)
    : database_(database),
      tokens_(tokens),
      players_(players),
      application_id_(options.application_id),
      house_player_delay_(options.house_player_delay),
      match_deadline_(options.match_deadline),
      room_quota_(options.room_quota),
      room_quota_span_(options.room_quota_span) {}

// Rooms come first, since a chat line is kept only if its room was loaded. Lines are read in the
// order of their numbers, so the front of each deque is the oldest, as Chat expects.
void RoomService::Load() {
  for (const Row& row : database_.Run("SELECT record FROM rooms")) {
    const Json record = Json::parse(row.Text(0), nullptr, false);
    // A record that is not JSON is passed over and does not stop the others from loading.
    if (record.is_discarded()) continue;
    Room room = record.get<Room>();
    rooms_.emplace(room.id, std::move(room));
  }
  for (const Row& row : database_.Run("SELECT room, line FROM room_chats ORDER BY number")) {
    Json line = Json::parse(row.Text(1), nullptr, false);
    if (!line.is_discarded() && rooms_.contains(row.Text(0))) {
      chats_[row.Text(0)].push_back(std::move(line));
    }
  }
  // Scheduling each room once leaves the earliest due time in next_due_ms_.
  for (const auto& [id, room] : rooms_) Schedule(room);
}

// Sessions and their messages.

void RoomService::Open(ConnectionId id) { sessions_[id].connection = id; }

// A lost connection does not cost the player the place; Enter lets the account back into it.
void RoomService::Closed(ConnectionId id) {
  const auto found = sessions_.find(id);
  if (found == sessions_.end()) return;
  Leave(found->second, /*keep_place=*/true);
  sessions_.erase(found);
}

void RoomService::Take(ConnectionId id, const std::string& text) {
  const auto found = sessions_.find(id);
  // Hello forgets a session before its connection has closed, so late messages may still arrive
  // here and are ignored.
  if (found == sessions_.end()) return;
  Session& session = found->second;
  try {
    const Json message = ParseClientJson(text);
    if (!message.is_object()) throw BadMessage{};
    const std::string op = TextOf(message, "op");
    // Refuses two cases with one test: a hello on a greeted session, and anything else on one that
    // is not.
    if ((op == "hello") == session.greeted) throw BadMessage{};  // First, and once.
    if (op == "hello") {
      Hello(session, message);
    } else if (op == "set_property") {
      SetProperty(session, message);
    } else if (op == "join") {
      Join(session, message);
    } else if (op == "join_random") {
      JoinRandom(session, message);
    } else if (op == "create") {
      Create(session, message);
    } else if (op == "leave") {
      Leave(session, FieldOf(message, "keep_place", &Json::is_boolean).get<bool>());
      Reply(id, {{"op", "left"}});
    } else if (op == "raise") {
      Raise(session, message);
    } else {
      throw BadMessage{};
    }
  } catch (const BadMessage&) {
    // A malformed message ends the connection, while a well-formed request that cannot be met gets
    // a failure reply and the connection stays.
    connections_->Close(id, kClosePolicy);
  } catch (const Json::exception&) {
    connections_->Close(id, kClosePolicy);
  }
}

// The session is filled in only after all checks have passed, so a refused connection never counts
// as signed in.
void RoomService::Hello(Session& session, const Json& message) {
  const std::string auth_type = TextOf(message, "auth_type");
  const Json& auth = FieldOf(message, "auth", &Json::is_object);
  const Json& properties = FieldOf(message, "properties", &Json::is_object);
  // Unlike BadMessage, a refusal tells the client its reason before the connection closes.
  const auto refuse = [&](const char* text) {
    Reply(session.connection, {{"op", "auth_failed"}, {"text", text}});
    connections_->Close(session.connection, kCloseNormal);
  };
  if (auth_type != "custom") return refuse("unknown authentication");
  const std::optional<std::string> account = auth.contains("token") && auth["token"].is_string()
                                                 ? tokens_.AccountOf(auth["token"])
                                                 : std::nullopt;
  if (!account) return refuse("401");
  if (auth.value("appId", Json()) != application_id_) return refuse("unknown application");
  if (Dump(properties).size() > kMostPropertyBytes) throw BadMessage{};

  // The oldest go: a game that connects again does so because it lost the one before.
  std::vector<Session*> others = SessionsOf(*account);
  // Ordering by connection puts the oldest first as long as the ids grow.
  std::ranges::sort(others, {}, &Session::connection);
  // With four others the first one goes, so three and the new one make four. This session is not
  // greeted yet, so SessionsOf has left it out.
  for (size_t i = 0; i + kMostSessionsPerAccount <= others.size(); ++i) {
    // Copied, because the erase below destroys the session that others[i] points to.
    const ConnectionId oldest = others[i]->connection;
    Leave(*others[i], /*keep_place=*/true);
    sessions_.erase(oldest);  // Whatever it still sends goes unheard.
    connections_->Close(oldest, kClosePolicy);
  }

  session.greeted = true;
  session.user = *account;
  session.properties = properties;
  players_.Get(session.user);
  Reply(session.connection, {{"op", "welcome"}, {"user", session.user}});
}

void RoomService::SetProperty(Session& session, const Json& message) {
  const std::string name = TextOf(message, "name");
  if (name.empty() || !message.contains("value")) throw BadMessage{};
  // Changes the session alone. A match takes the avatar from here when the player enters it, in
  // PlayerFor.
  session.properties[name] = message["value"];
  // Measured with the new value in place; a set grown too large closes the connection.
  if (Dump(session.properties).size() > kMostPropertyBytes) throw BadMessage{};
}

void RoomService::Join(Session& session, const Json& message) {
  const std::string room_id = TextOf(message, "room");
  if (!session.room.empty()) {
    return Fail(session.connection, "join_failed", kInARoomAlready, "in a room already");
  }
  const auto room = rooms_.find(room_id);
  // A finished match is answered like a room that does not exist.
  if (room == rooms_.end() || room->second.match.is_match_finish) {
    return Fail(session.connection, "join_failed", kNoSuchRoom, "no such room");
  }
  // Fullness concerns newcomers only: a player who already holds a place gets back into a room
  // with both places taken.
  if (!Holds(room->second, session.user) && std::ssize(room->second.places) >= kPlayersPerRoom) {
    return Fail(session.connection, "join_failed", kRoomFull, "the room is full");
  }
  Enter(session, room->second);
}

void RoomService::JoinRandom(Session& session, const Json& message) {
  const std::string lobby = TextOf(message, "lobby");
  const std::string kind = TextOf(message, "lobby_kind");
  const std::string text = TextOf(message, "filter");
  // Parsed even if a failure below makes it needless. A field that is missing closes the
  // connection, while a filter that cannot be read only fails the request.
  const std::optional<RoomFilter> filter = RoomFilter::Parse(text);
  if (!session.room.empty()) {
    return Fail(session.connection, "join_random_failed", kInARoomAlready, "in a room already");
  }
  if ((kind != "default" && kind != "sql") || !filter) {
    return Fail(session.connection, "join_random_failed", kBadRoomRequest, "a bad filter");
  }
  Room* room = Search(session, lobby, kind, *filter);
  if (!room) {
    return Fail(session.connection, "join_random_failed", kNoRoomMatches, "no room matches");
  }
  Enter(session, *room);
}

// Works in three steps: read the fields, where a wrong kind closes the connection; test limits and
// quota, where a breach is answered with a failure; and only then write to the database and to
// rooms_.
void RoomService::Create(Session& session, const Json& message) {
  Room room{.lobby = TextOf(message, "lobby"), .lobby_kind = TextOf(message, "lobby_kind")};
  const std::string plugin = TextOf(message, "plugin");
  room.properties = FieldOf(message, "properties", &Json::is_object);
  const Json& lobby_properties = FieldOf(message, "lobby_properties", &Json::is_array);
  room.ttl_ms = FieldOf(message, "empty_room_ttl_ms", &Json::is_number_integer).get<std::int64_t>();
  for (const Json& name : lobby_properties) {
    if (!name.is_string()) throw BadMessage{};
    room.lobby_properties.push_back(name);
  }
  if (!session.room.empty()) {
    return Fail(session.connection, "create_failed", kInARoomAlready, "in a room already");
  }
  if ((room.lobby_kind != "default" && room.lobby_kind != "sql") || plugin != kPluginName ||
      room.ttl_ms < 0 || room.ttl_ms > kLongestTtlMs ||
      Dump(room.properties).size() > kMostPropertyBytes ||
      room.lobby_properties.size() > kMostLobbyProperties) {
    return Fail(session.connection, "create_failed", kBadRoomRequest, "a bad request");
  }
  const auto held = [&](const auto& entry) { return Holds(entry.second, session.user); };
  // MayCreate stands last because it runs database statements, which the cheaper tests can spare.
  if (rooms_.size() >= kMostRooms || std::ranges::count_if(rooms_, held) >= kMostRoomsHeld ||
      !MayCreate(session.user)) {
    return Fail(session.connection, "create_failed", kBadRoomRequest, "too many rooms");
  }

  // Drawn again until no running room has the id.
  do room.id = "r" + RandomHex(15);
  while (rooms_.contains(room.id));
  room.created_ms = NowMs();
  // Noted for the quota of MayCreate, and not taken back when the room goes.
  database_.Run("INSERT INTO room_creations(account, created_ms) VALUES(?, ?)",
                {session.user, room.created_ms});
  room.properties["C1"] = room.id;
  room.properties["C4"] = session.user;  // Whatever it said: the lobby filters by it.
  // The conditional yields a copy, and the reference keeps that copy alive to the end of the
  // function, so it stays valid when room is moved from.
  const Json& title = room.properties.contains("C0") ? room.properties["C0"] : Json();
  const Json& description =
      room.properties.contains("eventDesc") ? room.properties["eventDesc"] : Json();

  Match& match = room.match;
  match.room_id = room.id;
  database_.Run("INSERT INTO match_numbers(room) VALUES(?)", {room.id});
  // The insert makes the database number the row, and that number becomes the id of the match.
  match.match_id = static_cast<int>(
      database_.First("SELECT number FROM match_numbers WHERE room = ?", {room.id})->Number(0));
  // Dealt once for the room, so both players get the same rounds.
  match.rounds = DealRounds(chance_);
  match.event_info = EventInfo(
      title.is_string() ? title.get<std::string>() : rules::kEventTitle,
      description.is_string() ? description.get<std::string>() : rules::kEventDescription);
  // Changed and Finish each add one, so a later state they send carries a higher number.
  match.raise_id = 1;
  NewStage(match);
  room.places.push_back(session.user);
  match.players.push_back(PlayerFor(session));
  // Kept equal to the number of places taken, here and in AddPlayer and Leave, so that a lobby
  // filter can test it.
  room.properties["C5"] = 1;

  // The key is copied from room.id before the room is moved, since a pair builds its first member
  // first. From here on room is empty and created is the one to use.
  Room& created = rooms_.emplace(room.id, std::move(room)).first->second;
  // Saved and scheduled before the client hears of the room.
  Save(created);
  Schedule(created);
  session.room = created.id;
  Reply(session.connection, {{"op", "joined"}, {"room", created.id}});
  SendMatch(session.connection, created, kNewPlayerJoin);
}

// The session is out of the room in any case; whether the account also gives up its place depends
// on keep_place and on the match still waiting for an opponent.
void RoomService::Leave(Session& session, bool keep_place) {
  const auto found = rooms_.find(session.room);
  session.room.clear();
  if (found == rooms_.end() || keep_place) return;
  Room& room = found->second;
  // Only a place that waits may be given up: once met, the match holds both players.
  if (!room.match.waiting_mode || !Holds(room, session.user)) return;
  std::erase(room.places, session.user);
  std::erase_if(room.match.players,
                [&](const MatchPlayer& player) { return player.id == session.user; });
  // A player may have played the first round while waiting. The log goes with the place, so no
  // result remains of somebody who is no longer among the players.
  for (auto& round : room.match.rounds_logs) {
    std::erase_if(round, [&](const PlayerRoundLog& log) { return log.id == session.user; });
  }
  // Rounds left without any log are taken off the end, as if they had not been played.
  while (!room.match.rounds_logs.empty() && room.match.rounds_logs.back().empty()) {
    room.match.rounds_logs.pop_back();
  }
  room.properties["C5"] = std::ssize(room.places);
  // Starts the room's time to live, which Schedule and Tick count from here.
  if (room.places.empty()) room.empty_since_ms = NowMs();
  Save(room);
  Schedule(room);
}

void RoomService::Enter(Session& session, Room& room) {
  // Asked before the place is added below, after which the answer would always be yes.
  const bool is_new = !Holds(room, session.user);
  // A place is held through one connection at a time: the latest. The one before, most likely a
  // connection that died unnoticed, hears no more of the room, and is told why.
  for (Session* other : SessionsIn(room.id)) {
    if (other->user != session.user) continue;
    other->room.clear();
    SendEvent(other->connection, kKick, std::to_string(kKickReplaced));
  }
  // Set only after the loop above, or this session would be found in the room and put out itself.
  // Set before AddPlayer, so that the newcomer is among those its broadcast reaches.
  session.room = room.id;
  Reply(session.connection, {{"op", "joined"}, {"room", room.id}});
  if (is_new) {
    // The place comes before AddPlayer, which counts the places for the lobby.
    room.places.push_back(session.user);
    AddPlayer(room, PlayerFor(session));
  } else {
    // Coming back changes nothing in the match, so only this connection is sent its state.
    SendMatch(session.connection, room, kNewPlayerJoin);
  }
}

// Each clause is tried on the rooms that wait, longest waiting first. Their lobby views are made
// once, and a search that would try more than kMostFilterChecks finds nothing.
Room* RoomService::Search(const Session& session, const std::string& lobby, const std::string& kind,
                          const RoomFilter& filter) {
  std::vector<Room*> waiting;
  for (auto& [id, room] : rooms_) {
    // Exactly one place taken: a room that everybody has left is not offered, though it still
    // exists until its time runs out.
    const bool waits = std::ssize(room.places) == 1 && !room.match.is_match_finish;
    if (room.lobby == lobby && room.lobby_kind == kind && waits && !Holds(room, session.user)) {
      waiting.push_back(&room);
    }
  }
  std::ranges::stable_sort(waiting, {}, &Room::created_ms);
  std::vector<Json> views;
  size_t checks = 0;
  // The order of clauses outweighs the waiting time: the oldest room that meets the first clause
  // is taken before an older one that meets only the second.
  for (size_t clause = 0; clause < filter.ClauseCount(); ++clause) {
    for (size_t i = 0; i < waiting.size(); ++i) {
      // Three clauses over 15,000 waiting rooms would be 45,000 checks: without a match among the
      // first 40,000 the search gives up.
      if (++checks > kMostFilterChecks) return nullptr;
      // True only on the pass of the first clause, which builds the views as it goes; later
      // clauses reuse them.
      if (i == views.size()) views.push_back(LobbyView(*waiting[i]));
      if (filter.Matches(clause, views[i])) return waiting[i];
    }
  }
  return nullptr;
}

// The gate for what players ask of a match: null unless the match runs and the account holds a
// place in it. The pointer is good until the room is erased.
Room* RoomService::Playing(const std::string& room_id, const std::string& account) {
  const auto found = rooms_.find(room_id);
  if (found == rooms_.end() || found->second.match.is_match_finish ||
      !Holds(found->second, account)) {
    return nullptr;
  }
  return &found->second;
}

const Room* RoomService::Playing(const std::string& room_id, const std::string& account) const {
  // The cast is sound because the other overload only looks up and changes nothing.
  return const_cast<RoomService*>(this)->Playing(room_id, account);
}

void RoomService::Raise(Session& session, const Json& message) {
  const int code = static_cast<int>(FieldOf(message, "code", &Json::is_number_integer));
  const std::string content = message.contains("content") ? TextOf(message, "content") : "";
  // Holds for every event, even one that names another room: the sender must be in some room.
  if (session.room.empty()) return;

  // Some events name their room; it may be another than the one the sender is in.
  Json envelope = ParseClientJson(content);
  // Content that is no object counts as an empty one, so events that need no data pass with any
  // content.
  if (!envelope.is_object()) envelope = Json::object();
  const Json& named = envelope.contains("RoomId") ? envelope["RoomId"] : Json();
  const std::string room_id = named.is_string() && !named.get_ref<const std::string&>().empty()
                                  ? named.get<std::string>()
                                  : session.room;
  const Json& data = envelope.contains("Data") ? envelope["Data"] : Json();

  if (code == kRoomsInfo) {
    std::vector<std::string> asked;
    const Json& list =
        envelope.contains("SerializableList") ? envelope["SerializableList"] : Json();
    for (const Json& entry : list.is_array() ? list : Json::array()) {
      // Entries without a text id are skipped, and those past the fiftieth are left out without an
      // error.
      if (entry.is_object() && entry.contains("RoomId") && entry["RoomId"].is_string() &&
          asked.size() < kMostRoomsAsked) {
        asked.push_back(entry["RoomId"]);
      }
    }
    return SendEvent(session.connection, kRoomsInfo, Dump(Backups(session.user, asked)));
  }

  // These three may concern another room of the sender's than the one it is in. Playing then
  // checks the place there, so naming a room of other players leads nowhere.
  const bool names_room = code == kRoundResult || code == kChatLine || code == kSurrender;
  Room* room = Playing(names_room ? room_id : session.room, session.user);
  if (!room) return;  // Nobody's business but the players'.
  switch (code) {
    case kStartRound:
      // A client that may not start now is sent the current state, from which it can catch up.
      if (!StartRound(*room, session.user)) SendMatch(session.connection, *room, kNewPlayerJoin);
      return;
    case kRoundResult:
      TakeRoundResult(*room, session.user, data);
      return;
    case kChatLine:
      return Chat(*room, session, data);
    case kSurrender:
      // There is nobody to win while the match waits, and the first round, number 0, cannot be
      // surrendered.
      if (room->match.waiting_mode || room->match.current_round_id == 0) {
        return SendEvent(session.connection, kSurrenderRefused, "");
      }
      // Erases the room, so nothing may touch it after this.
      return Finish(*room, session.user, /*surrender=*/true, /*canceled=*/false);
    case kHint: {
      MatchPlayer& player = *PlayerOf(room->match, session.user);
      // Gives each round a counter before the checked access below; counts already there are kept.
      player.hints.resize(rules::kRounds.size());
      int& taken = player.hints.at(room->match.current_round_id);
      // No more than the round allows are noted, so that a flood of them costs no writes.
      if (taken >= rules::kRounds.at(room->match.current_round_id).hint_limit) return;
      ++taken;
      return Save(*room);
    }
    case kMatchAgain:
      return SendMatch(session.connection, *room, kNewPlayerJoin);
    default:
      return;
  }
}

// The match.

void RoomService::AddPlayer(Room& room, MatchPlayer player) {
  Match& match = room.match;
  match.players.push_back(std::move(player));
  room.properties["C5"] = std::ssize(room.places);
  // The second player ends the waiting. From then on Leave frees no place and rounds can be
  // completed.
  match.waiting_mode = std::ssize(match.players) < kPlayersPerRoom;
  Changed(room, kNewPlayerJoin);
}

// Serves a client's request and a house player alike. False means that StateOf does not allow a
// start now, and then nothing has changed.
bool RoomService::StartRound(Room& room, const std::string& account) {
  MatchPlayer& player = *PlayerOf(room.match, account);
  if (StateOf(room.match, player) != kCanPlay) return false;
  player.round_started = true;
  Changed(room, kStartPlayerNewRound);
  return true;
}

bool RoomService::TakeRoundResult(Room& room, const std::string& account, const Json& round_log) {
  Match& match = room.match;
  const MatchPlayer& player = *PlayerOf(match, account);
  // Any state but kCanNotPlay will do, so a result is accepted even if the start of the round was
  // never announced.
  if (!round_log.is_object() || StateOf(match, player) == kCanNotPlay) return false;
  const Json& round_id = round_log.contains("round_id") ? round_log["round_id"] : Json();
  // A result that arrives late, for round 0 when the match is at round 1, is refused and cannot
  // fill a wrong round.
  if (!round_id.is_number_integer() || round_id.get<int>() != match.current_round_id) return false;

  PlayerRoundLog log{.id = account};
  // Only the words are passed on from the message; a score that the client might send along is not
  // read.
  ScoreRound(match, round_log.contains("words") ? round_log["words"] : Json(), log);
  // Never shrinks: the first result of round 1 grows the list from one entry to two, and the
  // second result finds it long enough.
  match.rounds_logs.resize(std::max<size_t>(match.rounds_logs.size(), match.current_round_id + 1));
  match.rounds_logs[match.current_round_id].push_back(std::move(log));

  // While the match waits, a lone player's result does not complete the round; the opponent still
  // has to play it.
  const bool all_played =
      !match.waiting_mode && std::ranges::all_of(match.players, [&](const MatchPlayer& each) {
        return RoundLogOf(match, match.current_round_id, each.id) != nullptr;
      });
  // With three rounds this is true at number 2. Finish destroys the room and with it match and
  // player, hence the return right after.
  if (all_played && match.current_round_id + 1 == std::ssize(match.rounds)) {
    Finish(room, "", /*surrender=*/false, /*canceled=*/false);
    return true;
  }
  if (all_played) {
    ++match.current_round_id;
    // Both players have to start the new round for themselves.
    for (MatchPlayer& each : match.players) each.round_started = false;
  }
  Changed(room, kPlayerRoundFinish);
  return true;
}

void RoomService::Chat(Room& room, Session& sender, const Json& line) {
  if (!line.is_object() || !line.contains("message") || !line["message"].is_string()) return;
  const std::string text = Cut(line["message"], rules::kLongestChatLine);
  if (text.empty()) return;
  const std::int64_t now = NowMs();
  sender.chat_allowance = std::min<double>(
      rules::kChatBurst,
      sender.chat_allowance + (now - sender.chat_counted_ms) * rules::kChatLinesPerSecond / 1000.0);
  // Moved on even when the line is dropped, because the time up to now has already been credited
  // and must not count twice.
  sender.chat_counted_ms = now;
  if (sender.chat_allowance < 1) return;  // Too fast to be read: dropped.
  sender.chat_allowance -= 1;

  // The sender is who the connection signed in as, whatever the line says.
  const Json stored = {{"room_id", room.id},
                       {"match_id", room.match.match_id},
                       {"message", text},
                       {"sender_id", sender.user}};
  std::deque<Json>& chat = chats_[room.id];
  chat.push_back(stored);
  database_.Run("INSERT INTO room_chats(room, line) VALUES(?, ?)", {room.id, Dump(stored)});
  // The 101st line pushes out the oldest from memory and from the table, both of which keep the
  // order of arrival, so the two stay alike.
  if (std::ssize(chat) > rules::kChatLinesKept) {
    chat.pop_front();
    database_.Run(
        "DELETE FROM room_chats WHERE number = "
        "(SELECT number FROM room_chats WHERE room = ? ORDER BY number LIMIT 1)",
        {room.id});
  }
  // The sender shows its own line already.
  const std::string event = Dump(EventData(room.id, kChatLine, stored, kChat));
  for (const Session* other : SessionsIn(room.id)) {
    if (other->connection != sender.connection) SendEvent(other->connection, kChatLine, event);
  }
}

// A forfeiter makes the other player the winner; without one the totals decide, and equal totals
// or a canceled match leave the winner empty. The room no longer exists on return.
void RoomService::Finish(Room& room, const std::string& forfeiter, bool surrender, bool canceled) {
  Match& match = room.match;
  match.is_match_finish = true;
  std::string winner;
  if (forfeiter.empty() && !canceled && match.players.size() == 2) {
    const int first = TotalScore(match, match.players[0].id);
    const int second = TotalScore(match, match.players[1].id);
    if (first != second) winner = match.players[first > second ? 0 : 1].id;
  } else if (!forfeiter.empty()) {
    for (const MatchPlayer& player : match.players) {
      if (player.id != forfeiter) winner = player.id;
    }
  }
  const auto winner_at = std::ranges::find(match.players, winner, &MatchPlayer::id);
  // The actor id is the winner's position counted from 1, so 0 can mean that nobody won.
  match.match_result = {
      {"winner_id", winner},
      {"winner_actor_id", winner.empty() ? 0 : winner_at - match.players.begin() + 1},
      {"match_canceled", canceled},
      {"is_surrender", surrender},
      {"match_spoiled", canceled},
      {"match_log_state", 0}};
  // Comes before the broadcast, because it adds to match_result the prizes that the last update
  // carries.
  Book(room, forfeiter, canceled);

  ++match.raise_id;
  Broadcast(room, kMatchFinish);
  // A copy, as room.id dies with the erase while Forget still needs it.
  const std::string id = room.id;
  rooms_.erase(id);  // A finished room leaves the running list at once.
  Forget(id);
}

// Once a room, in the transaction of its end: a second end reports the first one's prizes.
void RoomService::Book(Room& room, const std::string& forfeiter, bool canceled) {
  Match& match = room.match;
  // If prizes are already booked for this room, standings and counters are left alone and the
  // stored results are reported again.
  std::vector<Json> booked = players_.Booking(room.id);
  if (booked.empty()) {
    const std::string winner = match.match_result["winner_id"];
    for (const MatchPlayer& player : match.players) {
      if (player.is_house) continue;
      OnlinePlayer online = players_.Get(player.id);
      // The order of cases matters: a canceled match brings nothing to anyone, and a forfeiter
      // gets its own prize before winner or draw is looked at.
      const rules::Prize prize = canceled                 ? rules::kNoPrize
                                 : player.id == forfeiter ? rules::kForfeitPrize
                                 : winner.empty()         ? rules::kDrawPrize
                                 : winner == player.id    ? rules::kWinPrize
                                                          : rules::kLossPrize;
      // A win at level 1 with 90 experience makes 130: 100 fill the level, 30 carry into level 2,
      // and the gems are 10 for the win plus 10 for the level.
      const rules::Award award = rules::Apply(online.standing, prize);
      online.standing = award.after;
      if (!canceled) {
        ++online.all_games;
        // The conditional picks one of the three counters itself, not a copy of it, and the
        // increment applies to that.
        ++(winner.empty()        ? online.draw_games
           : winner == player.id ? online.win_games
                                 : online.lose_games);
        for (int round = 0; round < std::ssize(match.rounds_logs); ++round) {
          const PlayerRoundLog* log = RoundLogOf(match, round, player.id);
          for (const Json& found : log ? log->found_words : Json::array()) {
            const int letters = LetterCount(found["word"].get<std::string>());
            // Five counters for words of three to seven letters: a word of five goes to index 2.
            if (letters >= 3 && letters <= 7) ++online.words[letters - 3];
          }
        }
      }
      players_.Save(online);
      const int level = award.after.level;
      const Json result = {{"id", player.id},
                           {"new_level", level},
                           {"new_gem", award.after.gems},
                           {"new_xp", award.after.xp},
                           {"gem_prize", award.gem_prize},
                           {"new_level_info",
                            {{"level", level},
                             {"max_xp", rules::LevelMaxXp(level)},
                             {"prize", rules::LevelPrize(level)}}}};
      players_.Book(room.id, player.id, result);
      booked.push_back(result);
    }
    // Runs for canceled matches too, so they enter the history with their mark. House players have
    // none.
    for (const MatchPlayer& player : match.players) {
      if (!player.is_house)
        players_.AddFinished(room.id, player.id, FinishedInfo(match, player.id));
    }
    players_.SaveRounds(room.id, RoundsLogs(match));
  }
  // Set for a first end and a repeated one alike.
  match.match_result["players_match_result"] = booked;
}

// The order counts: the number and the new stage must be in the record that is saved and sent, and
// the house move must be planned before Schedule reads its time. Each change also gives the
// players a full new deadline.
void RoomService::Changed(Room& room, EventState state) {
  ++room.match.raise_id;
  NewStage(room.match);
  PlanHouseMove(room);
  Save(room);
  Schedule(room);
  Broadcast(room, state);
}

// House players.

void RoomService::HouseJoins(Room& room) {
  // Follows from the room's id instead of chance; the remainder is always a valid index into the
  // names.
  const size_t pick = std::hash<std::string>{}(room.id) % std::size(rules::kHouseNames);
  const std::string id = "house-" + std::to_string(pick + 1);
  // The house player takes the level of the player who waits.
  const int level = room.match.players.empty() ? rules::kFirstLevel : room.match.players[0].level;
  room.places.push_back(id);
  AddPlayer(room, {.id = id,
                   .nick_name = rules::kHouseNames[pick],
                   .avatar_id = std::to_string(pick + 1),
                   .level = level,
                   .is_house = true,
                   .hints = std::vector<int>(rules::kRounds.size())});
}

void RoomService::HouseMoves(Room& room) {
  // Cleared first, because PlanHouseMove sets a time only when there is none; the change made
  // below then plans the next move.
  room.house_move_ms = 0;
  const auto house = std::ranges::find(room.match.players, true, &MatchPlayer::is_house);
  if (house == room.match.players.end()) return;
  // Copied, since the result below may finish the match and destroy the player it came from.
  const std::string id = house->id;
  // A round takes two moves: this one starts it, and the next, planned by Changed, sends the
  // result.
  if (StateOf(room.match, *house) == kCanPlay) {
    StartRound(room, id);
    return;
  }
  // The shortest few words it has not found before; the rules leave out those it has.
  Match& match = room.match;
  std::vector<std::string> words = match.rounds.at(match.current_round_id).words;
  // The sort is stable, so words of equal length stay in the order of the deal.
  std::ranges::stable_sort(words, {}, [](const std::string& word) { return LetterCount(word); });
  Json sent = Json::array();
  std::vector<std::string> earlier;
  for (int round = 0; round < match.current_round_id; ++round) {
    if (const PlayerRoundLog* log = RoundLogOf(match, round, id)) {
      for (const Json& found : log->found_words) earlier.push_back(found["word"]);
    }
  }
  const std::int64_t now = NowMs() / 1000;
  for (const std::string& word : words) {
    // Two words at most; fewer if the rest were found in earlier rounds.
    if (std::ssize(sent) == rules::kHouseWords) break;
    if (std::ranges::count(earlier, word) == 0) sent.push_back({{"word", word}, {"time", now}});
  }
  // Takes the same way as a client's result, with the same checks and scoring. The room may be
  // gone afterwards.
  TakeRoundResult(room, id, {{"words", sent}, {"round_id", match.current_round_id}});
}

void RoomService::PlanHouseMove(Room& room) {
  const auto house = std::ranges::find(room.match.players, true, &MatchPlayer::is_house);
  if (room.match.is_match_finish || house == room.match.players.end() ||
      StateOf(room.match, *house) == kCanNotPlay) {
    room.house_move_ms = 0;
  } else if (room.house_move_ms == 0) {
    const double share =
        StateOf(room.match, *house) == kCanPlay ? rules::kHouseThinkShare : rules::kHousePlayShare;
    // With a delay of 20,000 ms the house player starts its round 5,000 ms after its turn comes
    // and sends the result 10,000 ms after that.
    room.house_move_ms = NowMs() + static_cast<std::int64_t>(house_player_delay_.count() * share);
  }
}

// Time.

bool RoomService::IsDue() const { return NowMs() >= next_due_ms_.load(); }

void RoomService::Tick() {
  const std::int64_t now = NowMs();
  // Reset before the loop. Rooms that stay report their next time through Schedule, so the
  // earliest is found afresh.
  next_due_ms_ = kNever;
  // The ids are copied because Finish and Remove erase from rooms_ while the loop runs.
  std::vector<std::string> ids;
  for (const auto& [id, room] : rooms_) ids.push_back(id);
  for (const std::string& id : ids) {
    const auto found = rooms_.find(id);
    if (found == rooms_.end()) continue;
    Room& room = found->second;
    Match& match = room.match;
    if (room.places.empty()) {
      if (now >= room.empty_since_ms + room.ttl_ms) {
        Remove(id);
      } else {
        Schedule(room);  // Looked at again when it is due.
      }
      continue;
    }
    // Joining starts a new stage, so the deadline test further down sees a fresh one.
    if (match.waiting_mode && house_player_delay_.count() > 0 &&
        now >= room.created_ms + house_player_delay_.count()) {
      HouseJoins(room);
    }
    if (room.house_move_ms != 0 && now >= room.house_move_ms) HouseMoves(room);
    // The house move may have finished the match; room and match would then refer to something
    // destroyed, so the check goes by id.
    if (!rooms_.contains(id)) continue;
    if (now >= static_cast<std::int64_t>(match.stage_end * 1000)) {
      // Whoever still owes the round has left the match; a match that nobody met is void.
      std::vector<std::string> owing;
      for (const MatchPlayer& player : match.players) {
        if (!RoundLogOf(match, match.current_round_id, player.id)) owing.push_back(player.id);
      }
      if (match.waiting_mode) {
        Finish(room, "", /*surrender=*/false, /*canceled=*/true);
      } else {
        // One player owing forfeits to the other. If both owe, nobody does, and the totals of the
        // rounds played so far decide.
        Finish(room, owing.size() == 1 ? owing[0] : "", /*surrender=*/false, /*canceled=*/false);
      }
      continue;
    }
    Schedule(room);
  }
}

// Finds the earliest moment at which something could happen to the room by itself. It must run
// after any change to the times it reads.
void RoomService::Schedule(const Room& room) {
  std::int64_t due = kNever;
  if (room.places.empty()) {
    due = room.empty_since_ms + room.ttl_ms;
  } else if (!room.match.is_match_finish) {
    due = static_cast<std::int64_t>(room.match.stage_end * 1000);
    if (room.match.waiting_mode && house_player_delay_.count() > 0) {
      due = std::min(due, room.created_ms + house_player_delay_.count());
    }
    if (room.house_move_ms != 0) due = std::min(due, room.house_move_ms);
  }
  // Only ever lowers the time. One that has become needless costs an early Tick, which works it
  // out again.
  if (due < next_due_ms_) next_due_ms_ = due;
}

void RoomService::NewStage(Match& match) const {
  // Stages are kept in seconds with a fraction, while the other times of a room are in
  // milliseconds; hence the factors of 1000 wherever they meet.
  match.stage_start = NowMs() / 1000.0;
  match.stage_end = match.stage_start + match_deadline_.count() / 1000.0;
}

// Takes the player's name, level and experience as they are on entering; the copy in the match is
// not refreshed later.
MatchPlayer RoomService::PlayerFor(const Session& session) {
  const OnlinePlayer online = players_.Get(session.user);
  MatchPlayer player{.id = session.user,
                     .nick_name = online.nickname,
                     .avatar_id = std::to_string(online.pic_id),
                     .level = online.standing.level,
                     .xp = online.standing.xp,
                     .hints = std::vector<int>(rules::kRounds.size())};
  // The game shows the avatar it publishes, until the server learns of a change.
  const Json& avatar =
      session.properties.contains("avatarId") ? session.properties["avatarId"] : Json();
  // Accepts 0 to 999; anything else leaves the avatar stored with the player.
  if (avatar.is_number_integer() && avatar.get<int>() >= 0 && avatar.get<int>() < 1000) {
    player.avatar_id = std::to_string(avatar.get<int>());
  }
  return player;
}

// The database.

void RoomService::Save(const Room& room) {
  // Writes the whole record each time, so one row always holds a complete room.
  database_.Run("REPLACE INTO rooms(id, record) VALUES(?, ?)", {room.id, Dump(room)});
}

// Clears the database and the chat but not rooms_, from which the caller erases the room. Without
// it the next Load would bring the room back.
void RoomService::Forget(const std::string& room_id) {
  database_.Run("DELETE FROM rooms WHERE id = ?", {room_id});
  database_.Run("DELETE FROM room_chats WHERE room = ?", {room_id});
  chats_.erase(room_id);
}

// Counts the rooms the account made within the span, whether it still holds them or not.
bool RoomService::MayCreate(const std::string& account) {
  const std::int64_t since = NowMs() - room_quota_span_.count();
  // Rows older than the span can never count again, so they go first and the count below needs no
  // time of its own.
  database_.Run("DELETE FROM room_creations WHERE account = ? AND created_ms <= ?",
                {account, since});
  const std::optional<Row> made =
      database_.First("SELECT count(*) FROM room_creations WHERE account = ?", {account});
  // With a quota of 10, nine earlier rooms allow a tenth and ten allow no more.
  return made && made->Number(0) < room_quota_;
}

Json RoomService::ChatOf(const std::string& room_id, int lines) const {
  Json chat = Json::array();
  const auto found = chats_.find(room_id);
  if (found == chats_.end()) return chat;
  const std::deque<Json>& kept = found->second;
  // Starts at the last lines, oldest first: with 25 kept and 10 wanted, at index 15. The minimum
  // keeps the subtraction from going below zero when fewer are kept.
  for (size_t i = kept.size() - std::min<size_t>(kept.size(), lines); i < kept.size(); ++i) {
    chat.push_back(kept[i]);
  }
  return chat;
}

// What the game server asks.

Json RoomService::CurrentRooms(const std::string& account) const {
  Json rooms = Json::array();
  for (const auto& [id, room] : rooms_) {
    if (Playing(id, account))
      rooms.push_back({{"RoomId", id}, {"EventInfo", room.match.event_info}});
  }
  return rooms;
}

// Answers each id asked for, in order. A room that does not run or that the account has no place
// in comes back without Data, so the client can tell it apart.
Json RoomService::Backups(const std::string& account,
                          const std::vector<std::string>& room_ids) const {
  Json rooms = Json::array();
  for (const std::string& id : room_ids) {
    Json backup = {{"RoomId", id}};
    if (const Room* room = Playing(id, account)) {
      const Json info = MatchInfo(room->match, ChatOf(id, rules::kChatLinesKept));
      backup["Data"] = {{"matches", Json::array({{{"info", info}}})}};
    }
    rooms.push_back(backup);
  }
  return {{"Rooms", rooms}};
}

// Tests.

int RoomService::Kick(const std::string& account, int reason) {
  int reached = 0;
  for (const Session* session : SessionsOf(account)) {
    // A session outside any room is not sent the event and not counted. The event is all there is:
    // the place and the session stay as they were.
    if (session->room.empty()) continue;
    SendEvent(session->connection, kKick, std::to_string(reason));
    ++reached;
  }
  return reached;
}

int RoomService::ForceUpdate(const std::string& account) {
  int reached = 0;
  for (const Session* session : SessionsOf(account)) {
    if (session->room.empty()) continue;
    SendEvent(session->connection, kForceUpdate, "");
    ++reached;
  }
  return reached;
}

int RoomService::DropConnections(const std::string& account) {
  const std::vector<Session*> sessions = SessionsOf(account);
  for (const Session* session : sessions) connections_->Drop(session->connection);
  return static_cast<int>(sessions.size());
}

// Ends a room without result, prizes or a word to its players; false if there is no such room.
bool RoomService::Remove(const std::string& room_id) {
  if (rooms_.erase(room_id) == 0) return false;
  Forget(room_id);
  return true;
}

void RoomService::SetHousePlayerDelay(std::chrono::milliseconds delay) {
  house_player_delay_ = delay;
  // A shorter delay may make a waiting room due earlier than planned. Moves already planned for
  // house players keep their time.
  for (const auto& [id, room] : rooms_) Schedule(room);
}

void RoomService::SetMatchDeadline(std::chrono::milliseconds deadline) {
  match_deadline_ = deadline;
  for (auto& [id, room] : rooms_) {
    // Counted from the start of the running stage, not from now, so a shorter deadline may already
    // have passed and the next Tick ends the match.
    room.match.stage_end = room.match.stage_start + deadline.count() / 1000.0;
    Save(room);
    Schedule(room);
  }
}

// Sending.

void RoomService::Reply(ConnectionId connection, const Json& message) {
  connections_->Send(connection, Dump(message));
}

void RoomService::Fail(ConnectionId connection, const char* op, int code, const char* why) {
  Reply(connection, {{"op", op}, {"code", code}, {"message", why}});
}

// The content is text, so callers that send JSON dump it first and it travels as a string within
// the message.
void RoomService::SendEvent(ConnectionId connection, int code, const std::string& content) {
  Reply(connection, {{"op", "event"}, {"code", code}, {"content", content}});
}

void RoomService::SendMatch(ConnectionId connection, const Room& room, EventState state) {
  // Asked for by this connection alone, it carries all of the chat that is kept.
  const Json info = MatchInfo(room.match, ChatOf(room.id, rules::kChatLinesKept));
  SendEvent(connection, kMatchUpdate, Dump(EventData(room.id, kMatchUpdate, info, state)));
}

void RoomService::Broadcast(const Room& room, EventState state) {
  // Built once and sent to all in the room; it carries only the last few chat lines, as it goes
  // out with each change.
  const std::string message = Dump(
      {{"op", "event"},
       {"code", kMatchUpdate},
       {"content", Dump(EventData(room.id, kMatchUpdate,
                                  MatchInfo(room.match, ChatOf(room.id, rules::kChatLinesInUpdate)),
                                  state))}});
  for (const Session* session : SessionsIn(room.id))
    connections_->Send(session->connection, message);
}

// The pointers lead into sessions_ and hold until the session is erased. The id must not be empty,
// since sessions in no room have an empty one.
std::vector<RoomService::Session*> RoomService::SessionsIn(const std::string& room_id) {
  std::vector<Session*> sessions;
  for (auto& [id, session] : sessions_) {
    if (session.room == room_id) sessions.push_back(&session);
  }
  return sessions;
}

std::vector<RoomService::Session*> RoomService::SessionsOf(const std::string& account) {
  std::vector<Session*> sessions;
  for (auto& [id, session] : sessions_) {
    // A session that has not signed in has no account yet and is never returned, which Hello
    // relies on when it counts the others.
    if (session.greeted && session.user == account) sessions.push_back(&session);
  }
  return sessions;
}

}  // namespace korvel::standin
