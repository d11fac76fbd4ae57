// The game's own room client against the stand-in's room service.

#include <QJsonDocument>
#include <QJsonObject>

#include "engine/core/runtime.h"
#include "platform/desktop/desktop_room_client.h"
#include "standin/rooms_fixture.h"
#include "support/event_loop.h"
#include "support/files.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;

QStringList warnings;

void NoteWarnings(QtMsgType type, const QMessageLogContext&, const QString& line) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings += line;
}

// One game: its client and what the client told it, a line each.
struct Game {
  explicit Game(const std::string& token) {
    client.SetCallbacks({
        .connected_to_master = [this] { Note("connected"); },
        .joined_room = [this](const QString& room) { Note("joined " + room); },
        .join_room_failed = [this](int code, const QString&) { Note("join failed", code); },
        .join_random_failed = [this](int code, const QString&) { Note("random failed", code); },
        .create_room_failed = [this](int code, const QString&) { Note("create failed", code); },
        .left_room = [this] { Note("left"); },
        .authentication_failed = [this](const QString& text) { Note("refused " + text); },
        .disconnected = [this](RoomClient::DisconnectCause) { Note("disconnected"); },
        .event =
            [this](int code, const QString& content) {
              events.push_back({code, content.toStdString()});
            },
    });
    client.SetCustomAuthentication("custom", {{"token", QString::fromStdString(token)},
                                              {"version", "6.0"},
                                              {"ostype", "0"},
                                              {"appId", "app"},
                                              {"storeId", "1"},
                                              {"deviceId", "device"}});
    client.SetDefaultLobby(kLobby, RoomClient::LobbyKind::SqlFilter);
    client.SetDisconnectTimeout(1500);
  }

  void Note(const QString& line, int code = 0) {
    log.push_back(code ? line.toStdString() + " " + std::to_string(code) : line.toStdString());
  }

  // The next thing the client told, or "nothing".
  std::string Next() {
    if (!PlayUntil([&] { return !log.empty(); })) return "nothing";
    const std::string first = log.front();
    log.erase(log.begin());
    return first;
  }

  // The next match update's match.
  Json Match() {
    if (!PlayUntil([&] { return !events.empty(); })) return nullptr;
    const auto [code, content] = events.front();
    events.erase(events.begin());
    EXPECT_EQ(code, kMatchUpdate);
    return Json::parse(content)["Data"];
  }

  DesktopRoomClient client;
  std::vector<std::string> log;
  std::vector<std::pair<int, std::string>> events;
};

class RoomsWithTheGameClientTest : public RoomsTest {
 protected:
  RoomsWithTheGameClientTest()
      : runtime_({.app_version = "6.0",
                  .data_dir = game_dir_.path(),
                  .content_dir = BuildPath("content"),
                  .seed = 1,
                  .stepped = true}) {
    warnings.clear();
    qInstallMessageHandler(NoteWarnings);
  }
  ~RoomsWithTheGameClientTest() override { qInstallMessageHandler(nullptr); }

  QTemporaryDir game_dir_;
  Runtime runtime_;
};

TEST_F(RoomsWithTheGameClientTest, TwoGamesMeetAndStayConnectedOnPongs) {
  const QString address = QString::fromStdString(standin_->RoomServiceAddress());
  Game first(NewPlayer("first")["token"]);
  Game second(NewPlayer("second")["token"]);
  for (Game* game : {&first, &second}) {
    game->client.Connect(address, 5055, "");
    ASSERT_EQ(game->Next(), "connected");
  }

  RoomClient::RoomOptions options{.plugin = kPlugin,
                                  .lobby_properties = {"C0", "C1", "C2", "C3", "C4", "C5"},
                                  .empty_room_ttl_ms = rules::kRoomTtlMs};
  const QJsonObject properties =
      QJsonDocument::fromJson(QByteArray::fromStdString(RoomProperties(2, "me").dump())).object();
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    options.properties[it.key()] = it.value();
  }
  first.client.CreateRoom(options);
  const std::string joined = first.Next();
  ASSERT_TRUE(joined.starts_with("joined r")) << joined;
  const std::string room = joined.substr(7);
  EXPECT_EQ(first.Match()["waiting_mode"], true);

  second.client.JoinRandomRoom(QString::fromStdString(
      std::string("C2 = 2 AND C0 = '") + rules::kEventTitle + "' AND C5 = 1 AND C1 NOT IN ()"));
  EXPECT_EQ(second.Next(), "joined " + room);
  for (Game* game : {&first, &second}) EXPECT_EQ(game->Match()["players"].size(), 2u);

  // Its pings, three a time-out, keep it connected while nothing else is said.
  PlayFor(4);
  EXPECT_EQ(first.log, std::vector<std::string>());
  first.client.RaiseEvent(kMatchAgain, "");
  EXPECT_EQ(first.Match()["room_id"], room);
  second.client.LeaveRoom(true);
  EXPECT_EQ(second.Next(), "left");

  Game stranger("f00d");
  stranger.client.Connect(address, 5055, "");
  EXPECT_EQ(stranger.Next(), "refused 401");
  EXPECT_EQ(stranger.Next(), "disconnected");
  EXPECT_EQ(warnings, QStringList());
}

}  // namespace
}  // namespace korvel::standin
