#pragma once

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

// A WebSocket server on loopback, in the test's own thread: it notes what each client says and
// does what the test tells it.
class WebSocketServer : public QObject {
 public:
  struct Peer {
    QPointer<QWebSocket> socket;
    QPointer<QTcpSocket> connection;  // Beneath the socket; none over TLS.
    QString path;
    QStringList heard;
    std::optional<QWebSocketProtocol::CloseCode> close_code;  // Set when the client has gone.

    void Send(const QString& text) const { socket->sendTextMessage(text); }
    // Stops reading, and so answering pings, as a server that hangs.
    void Freeze() const { connection->blockSignals(true); }
    // Breaks the connection without a closing frame.
    void Drop() const { connection->abort(); }
  };

  // With a certificate, the server speaks wss://.
  explicit WebSocketServer(std::optional<QSslConfiguration> tls = std::nullopt);
  ~WebSocketServer() override;

  QString Url(const QString& path = "/") const;
  int Port() const { return port_; }

  // Called with each text a client sends, after it is noted.
  std::function<void(Peer&, const QString&)> on_text;

  const std::vector<std::unique_ptr<Peer>>& Peers() const { return peers_; }
  Peer& Last() { return *peers_.at(peers_.size() - 1); }
  int Connections() const { return connections_; }

 private:
  void Accept();

  QTcpServer listener_;
  QWebSocketServer server_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<QPointer<QTcpSocket>> connecting_;
  int port_ = 0;
  int connections_ = 0;  // TCP connections, whether or not they became WebSockets.
};

// A self-signed certificate for 127.0.0.1 that no client trusts.
QSslConfiguration UntrustedTls();

}  // namespace korvel
