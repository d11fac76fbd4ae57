#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "standin/account/tokens.h"
#include "standin/game/online_players.h"
#include "standin/rooms/match.h"
#include "standin/rooms/websocket_server.h"

namespace korvel::standin {

class RoomFilter;

// A room and the match that its server side owns.
struct Room {
  std::string id;
  std::string lobby;
  std::string lobby_kind;
  Json properties = Json::object();
  std::vector<std::string> lobby_properties;  // What the lobby's filters see.
  std::int64_t ttl_ms = 0;                    // Of the room once nobody holds a place in it.
  std::vector<std::string> places;            // Accounts, in the order they came.
  std::int64_t created_ms = 0;                // Unix milliseconds, as the others.
  std::int64_t empty_since_ms = 0;
  std::int64_t house_move_ms = 0;  // When the house player acts next; 0 for never.
  Match match;
};
STANDIN_JSON_FIELDS(Room, id, lobby, lobby_kind, properties, lobby_properties, ttl_ms, places,
                    created_ms, empty_since_ms, house_move_ms, match)

// The real-time room service: sessions signed in with a token, rooms in lobbies, and the server
// side of every room, which plays its match. Touched only inside a database transaction, which is
// thus its lock; a room outlives a restart in the database.
class RoomService {
 public:
  static constexpr char kPluginName[] = "korvel-match";

  RoomService(Database& database, Tokens& tokens, OnlinePlayers& players, const Options& options);

  void Attach(WebSocketServer& connections) { connections_ = &connections; }
  void Load();

  void Open(ConnectionId id);
  void Take(ConnectionId id, const std::string& text);
  void Closed(ConnectionId id);
  // Whether Tick() has something to do. Needs no transaction.
  bool IsDue() const;
  void Tick();

  // The running rooms that the account holds a place in, as the init reply lists them.
  Json CurrentRooms(const std::string& account) const;
  // The rooms' copies, for those of them the account plays in.
  Json Backups(const std::string& account, const std::vector<std::string>& room_ids) const;

  // Each returns how many of the account's connections were reached.
  int Kick(const std::string& account, int reason);
  int ForceUpdate(const std::string& account);
  int DropConnections(const std::string& account);
  bool Remove(const std::string& room_id);
  void SetHousePlayerDelay(std::chrono::milliseconds delay);
  void SetMatchDeadline(std::chrono::milliseconds deadline);

 private:
  struct Session {
    ConnectionId connection = 0;
    bool greeted = false;
    std::string user;
    Json properties = Json::object();  // Kept here; no other player sees them.
    std::string room;
    double chat_allowance = match_rules::kChatBurst;  // Lines it may still send at once.
    std::int64_t chat_counted_ms = 0;
  };

  void Hello(Session& session, const Json& message);
  void SetProperty(Session& session, const Json& message);
  void Join(Session& session, const Json& message);
  void JoinRandom(Session& session, const Json& message);
  void Create(Session& session, const Json& message);
  void Leave(Session& session, bool keep_place);
  void Raise(Session& session, const Json& message);

  void Enter(Session& session, Room& room);
  Room* Search(const Session& session, const std::string& lobby, const std::string& kind,
               const RoomFilter& filter);
  Room* Playing(const std::string& room_id, const std::string& account);
  const Room* Playing(const std::string& room_id, const std::string& account) const;

  // The rules of a match, for sessions and house players alike.
  void AddPlayer(Room& room, MatchPlayer player);
  bool StartRound(Room& room, const std::string& account);
  bool TakeRoundResult(Room& room, const std::string& account, const Json& round_log);
  void Chat(Room& room, Session& sender, const Json& line);
  void Finish(Room& room, const std::string& forfeiter, bool surrender, bool canceled);
  void Book(Room& room, const std::string& forfeiter, bool canceled);
  void Changed(Room& room, EventState state);

  void HouseJoins(Room& room);
  void HouseMoves(Room& room);
  void PlanHouseMove(Room& room);

  MatchPlayer PlayerFor(const Session& session);
  void NewStage(Match& match) const;
  void Save(const Room& room);
  void Forget(const std::string& room_id);
  void Schedule(const Room& room);

  bool MayCreate(const std::string& account);
  Json ChatOf(const std::string& room_id, int lines) const;

  void Reply(ConnectionId connection, const Json& message);
  void Fail(ConnectionId connection, const char* op, int code, const char* why);
  void SendEvent(ConnectionId connection, int code, const std::string& content);
  void SendMatch(ConnectionId connection, const Room& room, EventState state);
  void Broadcast(const Room& room, EventState state);
  std::vector<Session*> SessionsIn(const std::string& room_id);
  std::vector<Session*> SessionsOf(const std::string& account);

  Database& database_;
  Tokens& tokens_;
  OnlinePlayers& players_;
  std::string application_id_;
  std::chrono::milliseconds house_player_delay_;
  std::chrono::milliseconds match_deadline_;
  WebSocketServer* connections_ = nullptr;
  std::mt19937 chance_{std::random_device{}()};
  std::unordered_map<ConnectionId, Session> sessions_;
  std::map<std::string, Room> rooms_;              // The running ones.
  std::map<std::string, std::deque<Json>> chats_;  // Of running rooms, as stored.
  int room_quota_;
  std::chrono::milliseconds room_quota_span_;
  std::atomic<std::int64_t> next_due_ms_{0};
};

}  // namespace korvel::standin
