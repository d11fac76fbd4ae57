/*
 * Gives the room tests their players and messages: static builders make the JSON that the game
 * would send, and the helpers below them connect, sign in and wait for match updates. Connection()
 * upgrades the socket, SignIn() sends the hello and takes the welcome, and CreateRoom() takes the
 * "joined" and the first match update, so each leaves the player's queue just behind what it
 * checked. An update that a test leaves unread is the one its next Update() returns, so both
 * players of a room have to be read in step.
 */
#pragma once

#include "standin/room_test_client.h"
#include "standin/rooms/match_rules.h"
#include "standin/rooms/room_events.h"
#include "standin/standin_fixture.h"

namespace korvel::standin {

inline constexpr char kPlugin[] = "korvel-match";
inline constexpr char kLobby[] = "myLobby";

// A player of the online mode with a connection to the room service, signed in.
struct RoomPlayer {
  std::string id;
  std::string token;
  // Makes the struct movable but not copyable, as a socket has one owner.
  RoomTestClient client;
};

class RoomsTest : public StandInTest {
 public:
  // The messages and records of the protocol.
  static Json Hello(const std::string& token, Json properties = Json::object()) {
    // Besides the token, the service checks auth_type and appId; the sign-in test changes one of
    // them at a time in a copy of this message.
    return {{"op", "hello"},
            {"auth_type", "custom"},
            {"auth",
             {{"token", token},
              {"version", "6.0"},
              {"ostype", "0"},
              {"appId", "app"},
              {"storeId", "1"},
              {"deviceId", "the-device-id"}}},
            {"app", ""},
            {"properties", std::move(properties)}};
  }

  // The properties the game gives a room it creates.
  static Json RoomProperties(int level, const std::string& creator) {
    // C2 is the level that searches compare. The creator in C4 is only what the game claims: the
    // lobby goes by the player who signed in.
    return {{"C0", match_rules::kEventTitle},
            {"C1", "NA"},
            {"C2", level},
            {"C3", "app"},
            {"C4", creator},
            {"C5", 1},
            {"eventDesc", match_rules::kEventDescription}};
  }

  static Json Create(Json properties, int ttl_ms = match_rules::kRoomTtlMs) {
    // The names under lobby_properties are those that the search filters of these tests use;
    // eventDesc is not among them.
    return {{"op", "create"},
            {"lobby", kLobby},
            {"lobby_kind", "sql"},
            {"plugin", kPlugin},
            {"properties", std::move(properties)},
            {"lobby_properties", {"C0", "C1", "C2", "C3", "C4", "C5"}},
            {"empty_room_ttl_ms", ttl_ms}};
  }

  static Json JoinRandom(const std::string& filter) {
    return {{"op", "join_random"}, {"lobby", kLobby}, {"lobby_kind", "sql"}, {"filter", filter}};
  }

  static Json Join(const std::string& room) { return {{"op", "join"}, {"room", room}}; }
  static Json Leave(bool keep_place) { return {{"op", "leave"}, {"keep_place", keep_place}}; }

  static Json RoundResult(const std::string& room, int round,
                          const std::vector<std::string>& words) {
    // Words go out as given, so a test can send repeated, misspelt or foreign ones. The event code
    // appears twice, on the raise and inside its envelope.
    Json found = Json::array();
    for (const std::string& word : words) found.push_back({{"word", word}, {"time", 1700000000}});
    return RoomTestClient::Raise(kRoundResult,
                                 RoomTestClient::Envelope(room, kRoundResult,
                                                          {{"words", found},
                                                           {"round_id", round},
                                                           {"hints_count", 0},
                                                           {"time_out", false},
                                                           {"hint_log", Json::array()},
                                                           {"state", "inLvl_10"},
                                                           {"word_ids", Json::array()}}));
  }

  static std::vector<std::string> Words(const Json& match) {
    return match["current_round_gameplay"]["words"];
  }

  // The pointer leads into `match` and is good only while that object lives unchanged. It is null
  // when the player is not in the match.
  static const Json* PlayerIn(const Json& match, const std::string& id) {
    for (const Json& player : match["players"]) {
      if (player["id"] == id) return &player;
    }
    return nullptr;
  }

 protected:
  RoomTestClient Connection() const {
    RoomTestClient client(standin_->RoomServiceAddress());
    // EXPECT and not ASSERT here and in the helpers below, since an ASSERT can only be used in a
    // function that returns void.
    EXPECT_EQ(client.Upgrade(), "HTTP/1.1 101 Switching Protocols");
    return client;
  }

  RoomPlayer SignIn(const std::string& device, Json properties = Json::object()) const {
    // The device name stands for the player: NewPlayer() with the same name gives the same account
    // again.
    const Json info = NewPlayer(device);
    RoomPlayer player{info["_id"], info["token"], Connection()};
    player.client.Send(Hello(player.token, std::move(properties)));
    // Next() and not Await(), so that anything sent ahead of the welcome fails the check.
    const auto welcome = player.client.Next();
    EXPECT_TRUE(welcome && (*welcome)["op"] == "welcome" && (*welcome)["user"] == player.id)
        << (welcome ? welcome->dump() : "nothing");
    return player;
  }

  // The room's id, and the match that follows the join.
  std::pair<std::string, Json> CreateRoom(RoomPlayer& player, int level = 1) const {
    player.client.Send(Create(RoomProperties(level, player.id)));
    const auto joined = player.client.Next();
    EXPECT_TRUE(joined && (*joined)["op"] == "joined") << (joined ? joined->dump() : "nothing");
    // Also consumes the creator's first match update, so the next Update() waits for something
    // new, such as an opponent's joining.
    return {joined ? (*joined)["room"].get<std::string>() : "", Update(player)["Data"]};
  }

  // The next match update, as its envelope.
  static Json Update(RoomPlayer& player) {
    // Other messages that arrive before the update, chat lines among them, are dropped.
    const auto update = player.client.AwaitEvent(kMatchUpdate);
    EXPECT_TRUE(update) << "no match update";
    return update.value_or(Json::object());
  }

  static Json Match(RoomPlayer& player) { return Update(player)["Data"]; }

  // The first match of the updates to come that meets `wanted`.
  static Json MatchWhen(RoomPlayer& player, const std::function<bool(const Json&)>& wanted) {
    // Each update gets the full patience anew, so the whole wait can be longer than kPatience.
    // Updates that do not meet `wanted` are used up.
    for (auto update = player.client.AwaitEvent(kMatchUpdate); update;
         update = player.client.AwaitEvent(kMatchUpdate)) {
      if (wanted((*update)["Data"])) return (*update)["Data"];
    }
    ADD_FAILURE() << "no such match came";
    return Json::object();
  }

  // Signed in again on a new connection.
  RoomPlayer Again(const RoomPlayer& player) const {
    // Uses the known id and token instead of asking for an account, and leaves the earlier
    // connection as it is.
    RoomPlayer again{player.id, player.token, Connection()};
    again.client.Send(Hello(player.token));
    EXPECT_EQ((*again.client.Next())["op"], "welcome");
    return again;
  }

  // Nothing more within a while.
  static bool Hears(RoomPlayer& player, std::chrono::milliseconds patience) {
    // Takes the message it finds off the queue. Silence costs the whole patience, while a message
    // ends the wait at once.
    return player.client.Next(patience).has_value();
  }

  Response GameGet(const std::string& route, const std::string& token) const {
    return Get("/game/" + route, token);
  }

  Response GamePost(const std::string& route, const Pairs& fields, const std::string& token) const {
    return Post("/game/" + route, fields, token);
  }
};

}  // namespace korvel::standin
