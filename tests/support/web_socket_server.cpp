/*
 * Serves WebSocket clients on a loopback port that the system picks, and keeps one Peer per
 * accepted socket. Plain connections arrive at a TCP listener, which hands them to the WebSocket
 * server for the handshake; TLS ones go to that server directly. Both paths end in Accept, which
 * wires each socket's signals to its Peer.
 */
#include "support/web_socket_server.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QSslKey>

namespace korvel {

WebSocketServer::WebSocketServer(std::optional<QSslConfiguration> tls)
    : server_("test", tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode) {
  connect(&server_, &QWebSocketServer::newConnection, this, &WebSocketServer::Accept);
  if (tls) {
    // TLS needs the server's own listening; a frozen or dropped peer needs the one below.
    server_.setSslConfiguration(*tls);
    server_.listen(QHostAddress::LocalHost);
    port_ = server_.serverPort();
    return;
  }
  // Keeps the TCP socket before the handshake starts, so that Accept can later find the one
  // beneath each WebSocket.
  connect(&listener_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* connection = listener_.nextPendingConnection()) {
      ++connections_;
      connecting_.emplace_back(connection);
      server_.handleConnection(connection);
    }
  });
  listener_.listen(QHostAddress::LocalHost);
  port_ = listener_.serverPort();
}

// Its sockets signal as they go, and must not reach the peers that went before them.
WebSocketServer::~WebSocketServer() {
  // The sockets are children of this object, so ~QObject deletes them only after peers_ has been
  // destroyed.
  for (const auto& peer : peers_) {
    if (peer->socket) peer->socket->disconnect(this);
  }
}

QString WebSocketServer::Url(const QString& path) const {
  return QString("%1://127.0.0.1:%2%3")
      .arg(server_.secureMode() == QWebSocketServer::SecureMode ? "wss" : "ws")
      .arg(port_)
      .arg(path);
}

void WebSocketServer::Accept() {
  while (QWebSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);  // The server gives it away.
    // Each Peer has its own allocation, so the reference held by the lambdas below stays valid
    // when the vector grows.
    auto& peer = *peers_.emplace_back(std::make_unique<Peer>());
    peer.socket = socket;
    peer.path = socket->requestUrl().path();
    // Both sockets report the same client port, say 40112, which pairs them. Over TLS the list is
    // empty and the connection stays null.
    for (const QPointer<QTcpSocket>& connection : connecting_) {
      if (connection && connection->peerPort() == socket->peerPort()) peer.connection = connection;
    }
    connect(socket, &QWebSocket::textMessageReceived, this, [this, &peer](const QString& text) {
      peer.heard += text;
      if (on_text) on_text(peer, text);
    });
    connect(socket, &QWebSocket::disconnected, this,
            [&peer] { peer.close_code = peer.socket->closeCode(); });
  }
}

QSslConfiguration UntrustedTls() {
  const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                      EVP_PKEY_free);
  const std::shared_ptr<X509> cert(X509_new(), X509_free);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Naming the subject as its own issuer makes the certificate self-signed.
  X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
  // Valid from an hour ago to an hour ahead, counted in seconds from this call.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key.get());
  // Signs last, since the signature covers the names, dates and key set above.
  X509_sign(cert.get(), key.get(), EVP_sha256());

  const auto pem = [](const auto& write) {
    const std::shared_ptr<BIO> bio(BIO_new(BIO_s_mem()), BIO_free);
    write(bio.get());
    char* bytes = nullptr;
    // The bytes belong to the BIO, so they are copied out before it is freed.
    const long size = BIO_get_mem_data(bio.get(), &bytes);
    return QByteArray(bytes, size);
  };
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(
      QSslCertificate(pem([&](BIO* bio) { PEM_write_bio_X509(bio, cert.get()); })));
  tls.setPrivateKey(QSslKey(pem([&](BIO* bio) {
                              PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr,
                                                       nullptr);
                            }),
                            QSsl::Ec));
  // The server asks its clients for no certificate.
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  return tls;
}

}  // namespace korvel
