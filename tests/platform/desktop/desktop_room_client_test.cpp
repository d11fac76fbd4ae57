/*
 * Runs a DesktopRoomClient against a scripted WebSocket service and checks both ends of the talk:
 * the frames the service heard, compared as text, and the callbacks the client made, each noted as
 * one line in `log`. A test queues any unusual answers first, then calls the client, then takes
 * the callbacks one at a time with Next(), which plays the event loop while it waits. Callbacks
 * are expected only while the loop plays, so a test can look at the client between a call and its
 * answer. The tests also watch whether the clock is held to real time, which must be so while an
 * answer is awaited and must end with the answer or the connection.
 */
#include "platform/desktop/desktop_room_client.h"

#include <QJsonArray>
#include <deque>
#include <map>

#include "support/error_log.h"
#include "support/event_loop.h"
#include "support/runtime_test.h"
#include "support/web_socket_server.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Cause = RoomClient::DisconnectCause;

// HasSubstr works on std::string and not on QString, so lists of lines pass through here before
// they are matched.
std::vector<std::string> Std(const QStringList& lines) {
  std::vector<std::string> converted;
  for (const QString& line : lines) converted.push_back(line.toStdString());
  return converted;
}

// Has no default case, so that a compiler can warn when a cause is added without its name. The "?"
// is reached only by a value outside the four cases.
const char* NameOf(Cause cause) {
  switch (cause) {
    case Cause::ClientRequest:
      return "ClientRequest";
    case Cause::AuthenticationRefused:
      return "AuthenticationRefused";
    case Cause::ServerTimeout:
      return "ServerTimeout";
    case Cause::ConnectionLost:
      return "ConnectionLost";
  }
  return "?";
}

// Notes every line logged while it lives, whatever its level, and passes it on.
class EveryLine {
 public:
  // The lines are static and outlive the object, so they are cleared for each new one. Only one
  // may live at a time: a second would be given Note itself as the previous handler, and Note
  // would then call itself without end.
  EveryLine() {
    lines_.clear();
    outer_ = qInstallMessageHandler(&Note);
  }
  // Handlers have to be taken down in the reverse order of their installation, which nested scopes
  // ensure; otherwise this would put back one that is already gone.
  ~EveryLine() { qInstallMessageHandler(outer_); }
  Q_DISABLE_COPY_MOVE(EveryLine)

  const QStringList& Lines() const { return lines_; }

 private:
  static void Note(QtMsgType type, const QMessageLogContext& context, const QString& line) {
    lines_ += line;
    // The handler installed before this one still gets the line, so whatever it does with the log
    // goes on as usual.
    if (outer_) outer_(type, context, line);
  }

  static inline QStringList lines_;  // Qt's handler takes no context.
  static inline QtMessageHandler outer_ = nullptr;
};

// The room service as the protocol describes it, answering every operation with success unless
// the test has queued another answer for it.
class ScriptedRoomService {
 public:
  // An answer is chosen by the frame's op alone: the front of that op's queue, or else the
  // default. With one failure queued for join, the first join fails and the second succeeds.
  ScriptedRoomService() {
    server.on_text = [this](WebSocketServer::Peer& peer, const QString& text) {
      const std::optional<Value> frame = ParseJson(text.toUtf8());
      const Value* op = frame ? frame->Find(u"op") : nullptr;
      const QString name = op && op->As<QString>() ? *op->As<QString>() : QString();
      std::deque<QString>& queued = answers[name];
      const QString answer = queued.empty() ? DefaultAnswer(name, *frame) : queued.front();
      // The answer above is a copy, not a reference, because this removes the queue's front
      // element.
      if (!queued.empty()) queued.pop_front();
      // Nothing is sent for an answer queued as empty, nor for an op whose default is empty. The
      // first is how a test keeps an operation waiting.
      if (!answer.isEmpty()) peer.Send(answer);
      // After a refusal the service itself closes the connection, so the client has to report the
      // refusal as the cause and not a lost connection.
      if (name == "hello" && answer.contains("auth_failed")) peer.socket->close();
    };
  }

  // The next answer to `op`; an empty one says nothing.
  void Answer(const QString& op, const QString& answer) { answers[op].push_back(answer); }

  // What the latest client has said, as it said it.
  QStringList Heard() { return server.Peers().empty() ? QStringList() : server.Last().heard; }

  WebSocketServer server;
  // Keyed by op, with no order kept between different ops. The queues belong to the service and
  // not to a connection, so an answer that was not used is still there for the next client.
  std::map<QString, std::deque<QString>> answers;

 private:
  // The rooms "found" and "made" are fixed, so a test can tell by the name which operation led to
  // the room. A join gets back the room it asked for and must therefore carry one.
  static QString DefaultAnswer(const QString& op, const Value& frame) {
    if (op == "hello") return R"({"op":"welcome","user":"u7"})";
    if (op == "join") {
      return WriteJson(Value::Object{{"op", "joined"}, {"room", *frame.Find(u"room")}});
    }
    if (op == "join_random") return R"({"op":"joined","room":"found"})";
    if (op == "create") return R"({"op":"joined","room":"made"})";
    if (op == "leave") return R"({"op":"left"})";
    // Reached by set_property and raise, which get no answer.
    return {};
  }
};

class DesktopRoomClientTest : public RuntimeTest {
 protected:
  // The callbacks and the authentication are set before any test connects. As each callback set
  // here leaves a line, an unexpected one is not lost: it turns up where the test expects another
  // line or "nothing".
  DesktopRoomClientTest() {
    client.SetCallbacks({
        .connected_to_master = [this] { Note("connected"); },
        .joined_room = [this](const QString& room) { Note("joined " + room); },
        .join_room_failed = [this](int code,
                                   const QString& why) { NoteFailure("join", code, why); },
        .join_random_failed = [this](int code,
                                     const QString& why) { NoteFailure("random", code, why); },
        .create_room_failed = [this](int code,
                                     const QString& why) { NoteFailure("create", code, why); },
        .left_room = [this] { Note("left"); },
        .authentication_failed = [this](const QString& text) { Note("refused " + text); },
        .disconnected = [this](Cause cause) { Note(QString("disconnected ") + NameOf(cause)); },
        .event =
            [this](int code, const QString& content) {
              // The content goes in last, so that a "%1" inside it is not taken for a place to
              // fill.
              Note(QString("event %1 %2").arg(code).arg(content));
            },
    });
    // The greeting is compared as text, so the order of these entries is part of what is checked.
    client.SetCustomAuthentication("custom", {{"token", kToken},
                                              {"version", "6.0"},
                                              {"ostype", "0"},
                                              {"appId", "app-key"},
                                              {"storeId", "7"},
                                              {"deviceId", kDeviceId}});
  }

  void Note(const QString& line) { log.push_back(line.toStdString()); }
  void NoteFailure(const char* what, int code, const QString& why) {
    // The message goes in last here too. An empty one leaves a space at the end, as in "join
    // failed 32765 ".
    Note(QString("%1 failed %2 %3").arg(what).arg(code).arg(why));
  }

  // Waits for the next callback and returns it, or "nothing".
  std::string Next(double seconds = 5) {
    if (!PlayUntil([&] { return !log.empty(); }, seconds)) return "nothing";
    const std::string first = log.front();
    // Taken off the front, so that callbacks come out in the order they arrived and `log` is empty
    // once a test has accounted for them all. The IsEmpty checks rely on that.
    log.erase(log.begin());
    return first;
  }

  // Expects "connected" to be the very next callback, so earlier ones must have been taken by
  // then. A failed ASSERT leaves only this helper; the test itself goes on.
  void Connect() {
    client.Connect("127.0.0.1", service.server.Port(), "");
    ASSERT_EQ(Next(), "connected");
  }

  // Waits until the service has heard `count` frames.
  bool ServiceHeard(int count) {
    // The greeting counts as the first frame, and counting starts afresh with each connection,
    // because Heard() looks at the latest client only. More than `count` will do as well, so tests
    // that mind extra frames compare the list or its size.
    return PlayUntil([&] { return service.Heard().size() >= count; });
  }

  // The token and the device id are constants because the last test searches the log for them.
  static constexpr char kToken[] = "secret-token";
  static constexpr char kDeviceId[] = "device-0042";

  ScriptedRoomService service;
  DesktopRoomClient client;
  std::vector<std::string> log;
};

// Properties set before connecting travel inside the greeting; those set once connected go out at
// once, each in a frame of its own.
TEST_F(DesktopRoomClientTest, GreetsWithTheAuthenticationAndThePropertiesSetSoFar) {
  client.SetPlayerProperty("nickName", "سارا");
  client.SetPlayerProperty("avatarId", 3);
  client.SetPlayerProperty("level", 12);
  client.SetPlayerProperty("avatarId", 4);  // Keeps its place.
  client.Connect("127.0.0.1", service.server.Port(), "app");
  EXPECT_THAT(log, IsEmpty()) << "called from inside Connect";
  EXPECT_FALSE(client.IsConnected());
  EXPECT_TRUE(Clock().IsHeldToRealTime()) << "the greeting awaits its answer";
  EXPECT_EQ(Next(), "connected");
  EXPECT_TRUE(client.IsConnected());
  EXPECT_FALSE(Clock().IsHeldToRealTime());
  EXPECT_EQ(client.CurrentRoom(), std::nullopt);
  EXPECT_EQ(service.server.Last().path, "/rooms");
  EXPECT_THAT(service.Heard(),
              ElementsAre(R"({"op":"hello","auth_type":"custom","auth":{"token":"secret-token",)"
                          R"("version":"6.0","ostype":"0","appId":"app-key","storeId":"7",)"
                          R"("deviceId":"device-0042"},"app":"app",)"
                          R"("properties":{"nickName":"سارا","avatarId":4,"level":12}})"));

  client.SetPlayerProperty("osType", "0");
  // A default QJsonValue is null, so this covers whole and fractional numbers, a boolean and null
  // in one array. The 1 must stay 1 and not become 1.0.
  client.SetPlayerProperty("scores", QJsonArray{1, 2.5, true, QJsonValue()});
  // The greeting and the two properties set since.
  ASSERT_TRUE(ServiceHeard(3));
  EXPECT_EQ(service.Heard()[1], R"({"op":"set_property","name":"osType","value":"0"})");
  EXPECT_EQ(service.Heard()[2],
            R"({"op":"set_property","name":"scores","value":[1,2.5,true,null]})");

  client.Connect("127.0.0.1", service.server.Port(), "app");  // Already connected: ignored.
  // That something does not happen can only be shown by waiting: this gives a second "connected",
  // or a second peer, the time to appear.
  EXPECT_EQ(Next(0.3), "nothing");
  EXPECT_THAT(service.server.Peers(), SizeIs(1));
}

TEST_F(DesktopRoomClientTest, APropertySetWhileTheGreetingAwaitsItsAnswerFollowsTheWelcome) {
  // Leaves the greeting unanswered, so that the client stays between connecting and connected
  // until the test sends the welcome by hand.
  service.Answer("hello", "");
  client.SetPlayerProperty("level", 3);
  client.Connect("127.0.0.1", service.server.Port(), "");
  ASSERT_TRUE(ServiceHeard(1));
  client.SetPlayerProperty("level", 4);
  client.SetPlayerProperty("nickName", "x");
  client.SetPlayerProperty("level", 5);
  // Gives the three properties time to reach the service, had they been sent too early.
  PlayFor(0.2);
  EXPECT_THAT(service.Heard(), SizeIs(1)) << "nothing but the greeting before the welcome";
  service.server.Last().Send(R"({"op":"welcome","user":"u7"})");
  EXPECT_EQ(Next(), "connected");
  ASSERT_TRUE(ServiceHeard(3));
  // Three properties were set during the wait but only two frames follow. Level 4 is replaced by
  // level 5 before it is sent and keeps its place ahead of nickName. The greeting still says 3, as
  // it had gone out before.
  EXPECT_THAT(Std(service.Heard()),
              ElementsAre(HasSubstr(R"("properties":{"level":3})"),
                          R"({"op":"set_property","name":"level","value":5})",
                          R"({"op":"set_property","name":"nickName","value":"x"})"));
}

TEST_F(DesktopRoomClientTest, TheAddressMayNameThePort) {
  const QString port = QString::number(service.server.Port());
  // A port within the address wins over the one passed beside it: the service does not listen on
  // port 1, so the last two connect only if the address is split. Spaces around the address are
  // dropped.
  const std::pair<QString, int> addresses[] = {
      {"127.0.0.1", service.server.Port()},
      {"127.0.0.1:" + port, 1},
      {" 127.0.0.1:" + port + " ", 1},
  };
  for (const auto& [address, port_given] : addresses) {
    client.Connect(address, port_given, "");
    EXPECT_EQ(Next(), "connected") << address.toStdString();
    // Needed before the next round, because Connect is ignored while the client is connected.
    client.Disconnect();
    EXPECT_EQ(Next(), "disconnected ClientRequest");
  }
  // A port that is no number, a bracket left open, no address at all, and a port out of range:
  // with a 0 added, 49152 becomes 491520, above the highest port of 65535. Each is reported
  // through the usual callback, like a connection that broke.
  for (const QString& address : QStringList{"127.0.0.1:x", "[::1", "", "127.0.0.1:" + port + "0"}) {
    client.Connect(address, 1, "");
    EXPECT_EQ(Next(), "disconnected ConnectionLost") << address.toStdString();
  }
}

// A refusal makes two callbacks, first the service's text and then the end of the connection, and
// no more. The text is handed on as it came, number or not. Going round the loop also shows that
// the same client can connect again after being refused.
TEST_F(DesktopRoomClientTest, ARefusedAuthenticationEndsTheConnection) {
  for (const char* text : {"401", "5", "banned"}) {
    service.Answer("hello", QString(R"({"op":"auth_failed","text":"%1"})").arg(text));
    client.Connect("127.0.0.1", service.server.Port(), "");
    EXPECT_EQ(Next(), std::string("refused ") + text);
    EXPECT_EQ(Next(), "disconnected AuthenticationRefused");
    EXPECT_EQ(Next(0.3), "nothing");
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(Clock().IsHeldToRealTime());
  }
}

TEST_F(DesktopRoomClientTest, EachRoomOperationIsAnsweredAndTheRoomFollows) {
  // The lobby is named in the join_random and create frames below, but not in join, which names
  // its room.
  client.SetDefaultLobby("myLobby", RoomClient::LobbyKind::SqlFilter);
  Connect();
  const RoomClient::RoomOptions options{
      .plugin = "duel",
      .properties = {{"C0", "رویداد"}, {"C2", 12}, {"eventDesc", "شرح"}},
      .lobby_properties = {"C0", "C2"},
      .empty_room_ttl_ms = 30000};
  // The steps share one connection and depend on their order, since `room` is where the client
  // must be after all the steps so far. The refused join of r2 leaves it in r1, while a join that
  // fails after leaving leaves it in no room.
  const struct {
    std::function<void()> ask;
    QString answer;  // Empty for the service's usual one.
    const char* heard;
    const char* outcome;
    std::optional<QString> room;
  } steps[] = {
      {[&] { client.JoinRoom("r1"); }, "", R"({"op":"join","room":"r1"})", "joined r1", "r1"},
      {[&] { client.JoinRoom("r2"); }, R"({"op":"join_failed","code":32766,"message":"in a room"})",
       R"({"op":"join","room":"r2"})", "join failed 32766 in a room", "r1"},
      {[&] { client.LeaveRoom(true); }, "", R"({"op":"leave","keep_place":true})", "left",
       std::nullopt},
      {[&] { client.JoinRoom("gone"); }, R"({"op":"join_failed","code":32758,"message":"gone"})",
       R"({"op":"join","room":"gone"})", "join failed 32758 gone", std::nullopt},
      {[&] { client.JoinRoom("full"); }, R"({"op":"join_failed","code":32765})",
       R"({"op":"join","room":"full"})", "join failed 32765 ", std::nullopt},
      {[&] { client.JoinRandomRoom("C0 = 'a';C2 BETWEEN 7 AND 17"); },
       R"({"op":"join_random_failed","code":32760,"message":"none"})",
       R"({"op":"join_random","lobby":"myLobby","lobby_kind":"sql",)"
       R"("filter":"C0 = 'a';C2 BETWEEN 7 AND 17"})",
       "random failed 32760 none", std::nullopt},
      {[&] { client.JoinRandomRoom("C5 = 1"); }, "",
       R"({"op":"join_random","lobby":"myLobby","lobby_kind":"sql","filter":"C5 = 1"})",
       "joined found", "found"},
      {[&] { client.LeaveRoom(false); }, "", R"({"op":"leave","keep_place":false})", "left",
       std::nullopt},
      {[&] { client.CreateRoom(options); },
       R"({"op":"create_failed","code":32762,"message":"bad"})",
       R"({"op":"create","lobby":"myLobby","lobby_kind":"sql","plugin":"duel",)"
       R"("properties":{"C0":"رویداد","C2":12,"eventDesc":"شرح"},)"
       R"("lobby_properties":["C0","C2"],"empty_room_ttl_ms":30000})",
       "create failed 32762 bad", std::nullopt},
      {[&] { client.CreateRoom({}); }, "",
       R"({"op":"create","lobby":"myLobby","lobby_kind":"sql","plugin":"","properties":{},)"
       R"("lobby_properties":[],"empty_room_ttl_ms":0})",
       "joined made", "made"},
  };
  // The greeting has been heard already.
  int heard = 1;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.heard);
    // Takes the op out of the expected frame. Split at the quotes, {"op":"join",... gives the
    // parts {, op, : and join, and part 3 is the op under which the answer must be queued.
    if (!step.answer.isEmpty()) service.Answer(QString(step.heard).section('"', 3, 3), step.answer);
    step.ask();
    EXPECT_THAT(log, IsEmpty()) << "called from inside the call";
    EXPECT_TRUE(Clock().IsHeldToRealTime()) << "awaiting the answer";
    EXPECT_EQ(Next(), step.outcome);
    EXPECT_FALSE(Clock().IsHeldToRealTime());
    EXPECT_EQ(client.CurrentRoom(), step.room);
    // Grows by one with each step, so an operation that sent two frames, or none, fails here.
    ASSERT_THAT(service.Heard(), SizeIs(++heard));
    EXPECT_EQ(service.Heard().back(), step.heard);
  }
}

TEST_F(DesktopRoomClientTest, EventsGoBothWaysWithinARoom) {
  ErrorLog errors;
  Connect();
  client.RaiseEvent(51, "outside");  // Nobody to hear it.
  // Sent although the client is in no room. It must be dropped with one line in the log and make
  // no callback.
  service.server.Last().Send(R"({"op":"event","code":22,"content":"outside"})");
  EXPECT_EQ(Next(0.3), "nothing");
  EXPECT_THAT(Std(errors.Lines()), ElementsAre(HasSubstr("an event outside a room")));

  client.JoinRoom("r1");
  EXPECT_EQ(Next(), "joined r1");
  client.RaiseEvent(43, R"({"rooms":["r2"]})");
  client.RaiseEvent(51, "");
  // The greeting, the join and the two events raised in the room. The one raised outside was
  // neither sent nor kept until the room was joined.
  ASSERT_TRUE(ServiceHeard(4));
  EXPECT_THAT(Std(service.Heard().mid(2)),
              ElementsAre(R"({"op":"raise","code":43,"content":"{\"rooms\":[\"r2\"]}"})",
                          R"({"op":"raise","code":51,"content":""})"));
  // The content is JSON written inside a JSON string. The client undoes the outer quoting and
  // hands on the text without reading it.
  service.server.Last().Send(R"({"op":"event","code":22,"content":"{\"room_id\":\"r1\"}"})");
  // A field the client does not know is no reason to drop the frame, and an empty content is still
  // a content.
  service.server.Last().Send(R"({"op":"event","code":49,"content":"","extra":1})");
  EXPECT_EQ(Next(), R"(event 22 {"room_id":"r1"})");
  EXPECT_EQ(Next(), "event 49 ");
}

TEST_F(DesktopRoomClientTest, AServiceThatFallsSilentTimesOut) {
  // Shorter than the 1.5 seconds of quiet below, so a client that did not count answered pings as
  // signs of life would give up there.
  client.SetDisconnectTimeout(600);
  Connect();
  client.JoinRoom("r1");
  EXPECT_EQ(Next(), "joined r1");
  EXPECT_EQ(Next(1.5), "nothing") << "the pings are answered";
  service.server.Last().Freeze();
  EXPECT_EQ(Next(), "disconnected ServerTimeout");
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(client.CurrentRoom(), std::nullopt);
  // The greeting and the join only: WebSocket pings are control frames and never arrive as text
  // messages.
  EXPECT_THAT(service.Heard(), SizeIs(2)) << "pings are no text";

  // Silence while the greeting awaits its answer is a time-out too.
  service.Answer("hello", "");
  client.Connect("127.0.0.1", service.server.Port(), "");
  // Until the second peer is there, Last() would still be the first connection, and the wrong one
  // would be frozen.
  ASSERT_TRUE(PlayUntil([&] { return service.server.Peers().size() == 2; }));
  service.server.Last().Freeze();
  EXPECT_EQ(Next(), "disconnected ServerTimeout");
  EXPECT_FALSE(Clock().IsHeldToRealTime());
}

TEST_F(DesktopRoomClientTest, ABrokenConnectionIsLost) {
  Connect();
  client.JoinRoom("r1");
  EXPECT_EQ(Next(), "joined r1");
  service.server.Last().Drop();
  EXPECT_EQ(Next(), "disconnected ConnectionLost");
  EXPECT_EQ(client.CurrentRoom(), std::nullopt);

  // The same client connects again after a loss.
  Connect();
  service.Answer("leave", "");
  client.LeaveRoom(true);
  // This time the service closes the socket instead of dropping it, with a leave still unanswered.
  // The cause is the same, and no "left" is made up for the answer that never came.
  service.server.Last().socket->close();
  EXPECT_EQ(Next(), "disconnected ConnectionLost");
  EXPECT_FALSE(Clock().IsHeldToRealTime()) << "no answer can come";

  QTcpServer closed;  // A port where nothing listens.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const int port = closed.serverPort();
  // The system picked a free port for the listener; once it is closed, connecting there should be
  // refused.
  closed.close();
  client.Connect("127.0.0.1", port, "");
  EXPECT_EQ(Next(), "disconnected ConnectionLost");
  EXPECT_EQ(Next(0.3), "nothing");
}

TEST_F(DesktopRoomClientTest, DisconnectingIsReportedLaterAndEndsEverything) {
  client.Disconnect();  // Not connected: nothing to report.
  EXPECT_EQ(Next(0.2), "nothing");

  Connect();
  client.JoinRoom("r1");
  EXPECT_EQ(Next(), "joined r1");
  service.Answer("leave", R"({"op":"left"})");
  client.LeaveRoom(true);
  client.Disconnect();
  EXPECT_THAT(log, IsEmpty()) << "called from inside Disconnect";
  // The state is cleared within Disconnect itself, although the callback comes later. The leave
  // just sent no longer holds the clock either.
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(client.CurrentRoom(), std::nullopt);
  EXPECT_FALSE(Clock().IsHeldToRealTime());
  EXPECT_EQ(Next(), "disconnected ClientRequest");
  EXPECT_EQ(Next(0.3), "nothing") << "the answer to leave came too late";
  // The service learns of the close only as the loop plays. The code shows that the client closed
  // with a proper handshake instead of just dropping the connection.
  ASSERT_TRUE(PlayUntil([&] { return service.server.Last().close_code.has_value(); }));
  EXPECT_EQ(service.server.Last().close_code, QWebSocketProtocol::CloseCodeNormal);

  // While it is being connected.
  client.Connect("127.0.0.1", service.server.Port(), "");
  client.Disconnect();
  // Reported once even though "connected" was never called, and the connection begun must not
  // complete afterwards.
  EXPECT_EQ(Next(), "disconnected ClientRequest");
  EXPECT_EQ(Next(0.3), "nothing");

  // And room operations wait for the next connection.
  ErrorLog errors;
  client.JoinRoom("r1");
  client.LeaveRoom(true);
  EXPECT_EQ(Next(0.2), "nothing");
  // Without a connection each call leaves one line in the log and makes no callback, neither a
  // failure nor "left".
  EXPECT_THAT(Std(errors.Lines()), ElementsAre(HasSubstr("join"), HasSubstr("leave")));
}

// Nothing the service says is taken on trust, and nothing the player is known by reaches the log.
TEST_F(DesktopRoomClientTest, FramesThatDoNotFitAreDroppedAndLogged) {
  ErrorLog errors;
  // Set up before connecting, so that lines about the greeting, which carries the token and the
  // device id, are searched too.
  const EveryLine everything;
  Connect();
  client.JoinRoom("r1");
  // Each frame is paired with part of the line it must leave. Some are malformed; others are well
  // formed but come at the wrong time, such as a second welcome, or a left and a
  // join_random_failed when only a join is pending. The codes fail because 1.5 is no whole number
  // and 99999999999 does not fit an int.
  const std::pair<const char*, const char*> frames[] = {
      {"not json", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {R"({"op":7})", "no op"},
      {R"({"op":"fly"})", "an unexpected op"},
      {R"({"op":"welcome"})", "an unexpected op"},
      {R"({"op":"joined","room":5})", "joined without a room"},
      {R"({"op":"joined","room":""})", "joined without a room"},
      {R"({"op":"left"})", "left unasked"},
      {R"({"op":"join_random_failed","code":32760})", "a failure of nothing asked"},
      {R"({"op":"join_failed","code":1.5})", "a failure without its code"},
      {R"({"op":"join_failed","code":99999999999})", "a failure without its code"},
      {R"({"op":"join_failed","code":1,"message":{}})", "a failure whose message is no text"},
      {R"({"op":"event","code":22})", "an event without its code or content"},
  };
  // Still in time, although JoinRoom has been called already: the service reads frames only as the
  // loop plays, and it has not played since. The usual answer would end the join and leave nothing
  // pending for the bad frames to disturb.
  service.Answer("join", "");
  for (const auto& [frame, why] : frames) service.server.Last().Send(frame);
  // The result is not looked at, because the ASSERT below fails with the actual lines if too few
  // came.
  PlayUntil([&] { return errors.Lines().size() >= std::ssize(frames); });
  ASSERT_THAT(errors.Lines(), SizeIs(std::ssize(frames)));
  for (qsizetype i = 0; i < std::ssize(frames); ++i) {
    EXPECT_THAT(errors.Lines()[i].toStdString(), HasSubstr(frames[i].second)) << frames[i].first;
  }
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(client.IsConnected());
  EXPECT_TRUE(Clock().IsHeldToRealTime()) << "join still awaits its answer";

  // The pending join survived the bad frames, so a proper answer still completes it.
  service.server.Last().Send(R"({"op":"joined","room":"r1"})");
  EXPECT_EQ(Next(), "joined r1");

  service.server.Last().Drop();
  EXPECT_EQ(Next(), "disconnected ConnectionLost");
  // A loss and a refusal add their own lines to the log before it is searched.
  service.Answer("hello", R"({"op":"auth_failed","text":"401"})");
  client.Connect("127.0.0.1", service.server.Port(), "");
  EXPECT_EQ(Next(), "refused 401");
  // Shows that something was captured: with an empty list the loop below would pass without
  // checking anything.
  EXPECT_THAT(Std(everything.Lines()), testing::Contains(HasSubstr("ended")));
  for (const QString& line : everything.Lines()) {
    EXPECT_THAT(line.toStdString(), testing::Not(HasSubstr(kToken)));
    EXPECT_THAT(line.toStdString(), testing::Not(HasSubstr(kDeviceId)));
  }
}

}  // namespace
}  // namespace korvel
