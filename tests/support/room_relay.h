#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <vector>

namespace korvel {

// Stands between the game and a room service, on loopback and in the test's own thread: it passes
// every frame on, both ways, and puts frames of the test's own before the game as if the service
// had sent them. Each connection of the game gets one of its own to the service, and either side's
// end ends the other.
class RoomRelay : public QObject {
 public:
  // `service` as the init reply names it: "127.0.0.1:PORT".
  explicit RoomRelay(const QString& service);
  ~RoomRelay() override;

  // What the init reply names instead, so that the game comes here.
  QString Address() const;
  // A JSON merge patch for the init reply that does so.
  QString InitPatch() const;

  // To every open connection of the game.
  void Tell(const QString& frame);
  void TellEvent(int code, const QString& content);

  // While held, what the service says waits; Release passes it on, in order.
  void Hold() { holding_ = true; }
  void Release();

  int OpenConnections() const;
  // What the game said, over all its connections.
  QStringList heard;

 private:
  struct Link {
    // Children of the relay, until the link closes.
    QWebSocket* game = nullptr;
    QWebSocket* service = nullptr;
    QStringList waiting;  // What the game said before the service's connection opened.
    QStringList held;     // What the service said while the relay held it.
  };

  void Accept();
  void Close(Link& link);

  QString service_;
  bool holding_ = false;
  QWebSocketServer server_;
  std::vector<std::unique_ptr<Link>> links_;
};

}  // namespace korvel
