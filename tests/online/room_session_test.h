#pragma once

#include <QJsonValue>
#include <deque>
#include <set>

#include "core/profile/profile.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "online/online_manager.h"
#include "online/rooms/room_service_controller.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace korvel {

// A room service that answers as a live one would, a frame after each call, from what the test
// has set up: the rooms that exist, the refusals to come. The test plays the rooms' server side
// with Send, and breaks the connection with Drop.
class ScriptedRoomClient : public RoomClient {
 public:
  ScriptedRoomClient() {
    // The handler holds a bare this and must not outlive the client; alive_, handed over with it,
    // is a member and so ends with the client.
    Runtime::Get().Clock().OnFrame.Add(&alive_, [this](double) { Deliver(); });
  }

  // Has to be called before the first queued answer is delivered. Answers read callbacks_ when
  // they run, not when they are queued.
  void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
  void SetCustomAuthentication(const QString& type, AuthParameters parameters) override {
    auth_type = type;
    auth = std::move(parameters);
  }
  void SetDefaultLobby(const QString& name, LobbyKind kind) override {
    lobby = name;
    lobby_kind = kind;
  }
  void SetDisconnectTimeout(int milliseconds) override { disconnect_timeout_ms = milliseconds; }
  // One value for each name: setting a property again replaces the last one.
  void SetPlayerProperty(const QString& name, const QJsonValue& value) override {
    properties[name] = value;
  }

  void Connect(const QString& address, int port, const QString& /*application_id*/) override {
    connects.push_back(address + " " + QString::number(port));
    // Each connect uses up one refusal, so a single entry makes the first attempt fail and the
    // next succeed.
    if (!auth_refusals.empty()) {
      const QString text = auth_refusals.front();
      auth_refusals.pop_front();
      // Both callbacks come in the same frame, the refusal's text first and then the disconnect.
      Later([this, text] {
        callbacks_.authentication_failed(text);
        callbacks_.disconnected(DisconnectCause::AuthenticationRefused);
      });
      return;
    }
    // IsConnected stays false until this answer is delivered, so right after Connect the game is
    // not connected yet.
    Later([this] {
      connected_ = true;
      callbacks_.connected_to_master();
    });
  }
  // Ends the stay in a room as well, without a left_room callback.
  void Disconnect() override {
    Later([this] {
      connected_ = false;
      room_.reset();
      callbacks_.disconnected(DisconnectCause::ClientRequest);
    });
  }
  bool IsConnected() const override { return connected_; }

  void JoinRoom(const QString& room) override {
    joins.push_back(room);
    Later([this, room] {
      // Looked up at delivery, so a room added after the call but before the frame still counts.
      if (!existing_rooms.contains(room)) return callbacks_.join_room_failed(kGameDoesNotExist, {});
      room_ = room;
      callbacks_.joined_room(room);
    });
  }
  // The filter is logged and not evaluated; waiting_room alone decides what is found.
  void JoinRandomRoom(const QString& sql_filter) override {
    searches.push_back(sql_filter);
    Later([this] {
      if (!waiting_room) return callbacks_.join_random_failed(kNoMatchFound, {});
      room_ = *waiting_room;
      callbacks_.joined_room(*waiting_room);
    });
  }
  void CreateRoom(const RoomOptions& options) override {
    created.push_back(options);
    Later([this] {
      if (refuse_create) return callbacks_.create_room_failed(32762, {});
      // Numbered by the calls so far, refused ones included: after one refusal the next room is
      // "made-2". The name is not added to existing_rooms, so joining it later by name needs the
      // test to add it.
      room_ = "made-" + QString::number(created.size());
      callbacks_.joined_room(*room_);
    });
  }
  void LeaveRoom(bool keep_place) override {
    leaves.push_back(keep_place);
    Later([this] {
      room_.reset();
      callbacks_.left_room();
    });
  }
  std::optional<QString> CurrentRoom() const override { return room_; }
  // Only logged; no reply follows by itself. A test that expects one plays it with Send.
  void RaiseEvent(int code, const QString& content) override { raised.push_back({code, content}); }

  // As the room's server side.
  void Send(int code, const QString& content = {}) {
    Later([this, code, content] { callbacks_.event(code, content); });
  }
  // Wraps the match as the update the game parses: the room's id is set on the envelope too, and
  // 22 is both the code inside and the event's own.
  void SendMatch(const MatchInfo& match, EventStateEnum state = EventStateEnum::None) {
    EventData<MatchInfo> update(match, 22, state);
    update.RoomId = match.room_id;
    Send(22, ToJson(update));
  }
  // The connection breaks.
  void Drop() {
    // Differs from Disconnect in the cause alone, which is how the game can tell a loss from its
    // own request.
    Later([this] {
      connected_ = false;
      room_.reset();
      callbacks_.disconnected(DisconnectCause::ConnectionLost);
    });
  }
  // In the order raised, repeats kept.
  std::vector<int> RaisedCodes() const {
    std::vector<int> codes;
    for (const auto& [code, content] : raised) codes.push_back(code);
    return codes;
  }

  // What the game asked.
  QString auth_type;
  AuthParameters auth;
  QString lobby;
  LobbyKind lobby_kind = LobbyKind::Default;
  int disconnect_timeout_ms = 0;
  std::map<QString, QJsonValue> properties;
  std::vector<QString> connects;
  std::vector<QString> joins;
  std::vector<QString> searches;
  std::vector<RoomOptions> created;
  // One entry for each LeaveRoom, holding its keep_place.
  std::vector<bool> leaves;
  std::vector<std::pair<int, QString>> raised;

  // How it answers.
  std::set<QString> existing_rooms;
  std::optional<QString> waiting_room;  // What a search finds; none finds nothing.
  std::deque<QString> auth_refusals;    // The texts of the next refusals.
  bool refuse_create = false;

 private:
  void Later(Action answer) { pending_.push_back(std::move(answer)); }
  void Deliver() {
    // The queue is emptied before the answers run. A callback may make new calls, and their
    // answers then wait for the next frame instead of growing the list being walked.
    for (const Action& answer : std::exchange(pending_, {})) answer();
  }

  QObject alive_;
  Callbacks callbacks_;
  std::vector<Action> pending_;
  // This and room_ change only inside delivered answers, so the game sees the old values until
  // then.
  bool connected_ = false;
  std::optional<QString> room_;
};

// The real scene and its online state against the shared stand-in, which plays the game server,
// with a scripted room service.
class RoomSessionTest : public GameTest {
 public:
  using Result = RoomCtrlResultEnum;
  struct Answer {
    Result result = Result::None;
    QString code;
    bool operator==(const Answer&) const = default;
  };

 protected:
  // Requests are recorded from the beginning, because InitRequests counts them.
  RoomSessionTest() : server(ShareStandIn()) {
    server.RecordRequests();
    GivenProfile();
    // Runs for each scene that is set up. The pointer is taken before the move, since the Platform
    // owns the client from then on; each run gets a fresh client with empty logs.
    before_scene = [this](Platform& platform, standin::StandIn*) {
      auto client = std::make_unique<ScriptedRoomClient>();
      rooms = client.get();
      platform.rooms = std::move(client);
    };
    // A reply that succeeds, for tests to adjust. It is not served until ServeInit is called.
    init_.utc_timestamp = 1.9e9;
    init_.room_service = {.master_server_address = "127.0.0.1:6001", .plugin_name = "duel"};
    init_.active_events = {{.title = "cup", .description = "the cup"}};
    init_.online_profile = {.nickname = "Sara", .pic_id = 2, .level = 3, .gem = 20};
  }

  // Needs a scene that is running, as it dereferences Instance; StartSession calls Start before
  // using it.
  static RoomServiceController& Controller() { return *RoomServiceController::Instance; }
  static OnlineManager& Online() { return *OnlineManager::Instance; }
  static std::string GameRoute(const std::string& route) { return "/game/" + route; }

  // Every later init request gets this reply.
  void ServeInit(const OnlineInitModel& reply) {
    server.ClearFaults();
    server.Answer(GameRoute("init"), {200, ToJson(reply).toStdString()});
  }
  // The reply is turned into JSON at this moment, so later changes to init_ need another call.
  void ServeInit() { ServeInit(init_); }
  size_t InitRequests() const { return server.Requests(GameRoute("init")).size(); }

  RoomServiceController::InitCallback Record() {
    return [this](Result result, const QString& code) { answers.push_back({result, code}); };
  }
  RoomServiceController::MatchMakingCallback RecordMatch() {
    return [this](Result result, const QString& code, const std::optional<MatchInfo>& match) {
      answers.push_back({result, code});
      // Keeps the last match found; an answer without a match does not clear it.
      if (match) found_room = match->room_id;
    };
  }
  // Waits for the next answer of a process.
  Answer Next() {
    // Counts from the answers already taken, so one that arrived earlier is returned without
    // waiting.
    const size_t before = answered_;
    WaitUntil([&] { return answers.size() > before; }, "an answer of the room service");
    return answers[answered_++];
  }
  // True also after answers have come, as long as Next has taken them all.
  bool NoAnswerYet() const { return answers.size() == answered_; }

  // Starts the game and the session, and waits until the start has answered.
  Answer StartSession(bool show_loading = true) {
    if (!driver) Start();
    // Init itself must accept the start; the outcome comes later through Record.
    EXPECT_TRUE(Controller().Init(Record(), show_loading));
    return Next();
  }

  static MatchInfo Match(const QString& room_id, bool started = true) {
    // The current player is always one of the two, so the match is theirs.
    return {.room_id = room_id,
            .players = {{.id = CurrentProfile().NewOnline._id}, {.id = "rival"}},
            .is_match_started = started};
  }

  void StartMatchMaking(const EventMatchMakeModel& logic = {}) {
    ASSERT_TRUE(Controller().StartMatchMaking(logic, {.title = "cup", .description = "the cup"},
                                              RecordMatch(), /*reset_retry_count=*/true));
  }

  standin::StandIn& server;
  // Null until before_scene has run, and dangling once that run's Platform is gone.
  ScriptedRoomClient* rooms = nullptr;  // Of the current run.
  OnlineInitModel init_;
  std::vector<Answer> answers;
  size_t answered_ = 0;
  QString found_room;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the fixture.
inline void PrintTo(const RoomSessionTest::Answer& answer, std::ostream* out) {
  *out << "(" << static_cast<int>(answer.result) << ", \"" << answer.code.toStdString() << "\")";
}

}  // namespace korvel
