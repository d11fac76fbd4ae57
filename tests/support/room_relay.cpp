/*
 * Pairs each WebSocket that the game opens with a second one to the real service, and copies text
 * frames between them through signal handlers. The handlers share a Link, which also queues frames
 * that cannot be passed on yet: the game's until the service's socket connects, and the service's
 * while the relay is holding. Everything runs on the event loop, so frames move only while the
 * test lets it turn.
 */
#include "support/room_relay.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace korvel {

RoomRelay::RoomRelay(const QString& service)
    : service_(service), server_("relay", QWebSocketServer::NonSecureMode) {
  connect(&server_, &QWebSocketServer::newConnection, this, &RoomRelay::Accept);
  // No port is given, so the system picks a free one. Address() and InitPatch() read it from the
  // server.
  server_.listen(QHostAddress::LocalHost);
}

// Their sockets signal as they close, and must not reach a relay that has gone.
RoomRelay::~RoomRelay() {
  for (const auto& link : links_) {
    if (link->game) link->game->disconnect(this);
    if (link->service) link->service->disconnect(this);
  }
}

QString RoomRelay::Address() const { return QString("127.0.0.1:%1").arg(server_.serverPort()); }

QString RoomRelay::InitPatch() const {
  return QString(R"({"room_service": {"master_server_address": "%1"}})").arg(Address());
}

void RoomRelay::Accept() {
  while (QWebSocket* game = server_.nextPendingConnection()) {
    game->setParent(this);
    // The handlers below keep a reference to the Link. It lives on the heap, so the reference
    // stays good as links_ grows, and closed links stay in the list for the same reason.
    Link& link = *links_.emplace_back(std::make_unique<Link>());
    link.game = game;
    auto* service = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    link.service = service;
    connect(game, &QWebSocket::textMessageReceived, this, [this, &link](const QString& text) {
      // Noted before anything else, so `heard` includes frames that are still waiting or have no
      // service left to go to.
      heard += text;
      if (!link.service) return;
      if (link.service->state() == QAbstractSocket::ConnectedState) {
        link.service->sendTextMessage(text);
      } else {
        link.waiting += text;
      }
    });
    connect(service, &QWebSocket::connected, this, [&link] {
      // The exchange empties the queue as it is read, so no frame is sent twice.
      for (const QString& text : std::exchange(link.waiting, {}))
        link.service->sendTextMessage(text);
    });
    connect(service, &QWebSocket::textMessageReceived, this, [this, &link](const QString& text) {
      if (holding_) {
        link.held += text;
      } else if (link.game) {
        link.game->sendTextMessage(text);
      }
    });
    connect(game, &QWebSocket::disconnected, this, [this, &link] { Close(link); });
    connect(service, &QWebSocket::disconnected, this, [this, &link] { Close(link); });
    service->open(QUrl("ws://" + service_ + "/rooms"));
  }
}

// Without a closing frame, as when the line drops.
void RoomRelay::Close(Link& link) {
  // Either side's end comes here. Clearing the pointer and disconnecting the signals first keeps
  // abort() from calling Close again. The socket may be the one whose signal is being handled, so
  // it is deleted later and not on the spot.
  if (QWebSocket* game = std::exchange(link.game, nullptr)) {
    game->disconnect(this);
    game->abort();
    game->deleteLater();
  }
  if (QWebSocket* service = std::exchange(link.service, nullptr)) {
    service->disconnect(this);
    service->abort();
    service->deleteLater();
  }
}

// Goes out even while the relay is holding, and so ahead of any frames held back.
void RoomRelay::Tell(const QString& frame) {
  for (const auto& link : links_) {
    if (link->game && link->game->state() == QAbstractSocket::ConnectedState)
      link->game->sendTextMessage(frame);
  }
}

// TellEvent(7, "x") sends {"code":7,"content":"x","op":"event"}. The content travels as a JSON
// string, even when it is JSON itself.
void RoomRelay::TellEvent(int code, const QString& content) {
  const QJsonObject frame{{"op", "event"}, {"code", code}, {"content", content}};
  Tell(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

// Frames held for a game connection that has since closed are dropped.
void RoomRelay::Release() {
  holding_ = false;
  for (const auto& link : links_) {
    for (const QString& text : std::exchange(link->held, {})) {
      if (link->game) link->game->sendTextMessage(text);
    }
  }
}

int RoomRelay::OpenConnections() const {
  return static_cast<int>(std::ranges::count_if(links_, [](const auto& link) {
    return link->game && link->game->state() == QAbstractSocket::ConnectedState;
  }));
}

}  // namespace korvel
