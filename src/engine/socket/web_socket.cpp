#include "engine/socket/web_socket.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <map>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

// How long a socket closed by its owner waits for the peer to answer the closing frame.
constexpr auto kLingerTime = std::chrono::seconds(1);

bool IsLoopback(const QString& host) {
  return host == "localhost" || QHostAddress(host).isLoopback();
}

// Why the socket will not open `url`, or nothing.
QString RefusalOf(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return "not a WebSocket address";
  if (url.scheme() == "wss") return {};
  if (url.scheme() != "ws") return "not a WebSocket address";
  return IsLoopback(url.host()) ? QString() : "ws:// is only for loopback";
}

bool IsTooLarge(const QString& text) {
  // UTF-8 takes at most three bytes for each UTF-16 unit.
  return text.size() > WebSocket::kMaxFrameBytes / 3 &&
         text.toUtf8().size() > WebSocket::kMaxFrameBytes;
}

// Keeps the sockets that Close() let go until they have said goodbye.
struct Lingering : QObject {};

}  // namespace

class WebSocket::Impl : public QObject {
 public:
  Impl(QObject* owner, Callbacks callbacks) : owner_(owner), callbacks_(std::move(callbacks)) {
    Q_ASSERT(owner);
    connect(owner, &QObject::destroyed, this, [this] { Forget(/*linger=*/false); });
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, [this] { Fail("no connection by the deadline"); });
  }

  // Deletes the socket while this is whole, since a socket signals as it goes.
  ~Impl() override {
    if (!socket_) return;
    socket_->disconnect(this);
    delete socket_;
  }

  void Open(const QString& address, int deadline_seconds) {
    Forget(/*linger=*/true);
    const QUrl url(address);
    if (const QString refusal = RefusalOf(url); !refusal.isEmpty()) {
      Post([this, refusal] { Call(callbacks_.closed, refusal); });
      return;
    }
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    socket_->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
    if (IsLoopback(url.host())) socket_->setProxy(QNetworkProxy::NoProxy);
    Listen();
    opening_hold_ = Runtime::Get().Clock().HoldToRealTime();
    if (deadline_seconds > 0) deadline_.start(std::chrono::seconds(deadline_seconds));
    socket_->open(url);
  }

  void Send(const QString& text) {
    if (!IsOpen()) return;
    if (IsTooLarge(text)) {
      return Fail("a frame too large to send", QWebSocketProtocol::CloseCodeTooMuchData);
    }
    socket_->sendTextMessage(text);
  }

  void Close() { Forget(/*linger=*/true); }

  bool IsOpen() const { return socket_ && open_; }

  void Ping(std::function<void(int)> pong) {
    if (!IsOpen()) return;
    const QByteArray payload = QByteArray::number(++last_ping_);
    Sent& sent = pings_[payload];
    sent.pong = std::move(pong);
    sent.since.start();
    socket_->ping(payload);
  }

  void SetAwaiting(bool awaiting) {
    awaiting_hold_ = awaiting && socket_ ? Runtime::Get().Clock().HoldToRealTime() : nullptr;
  }

 private:
  struct Sent {
    std::function<void(int)> pong;
    QElapsedTimer since;
  };

  // The socket's signals only note what happened; callbacks come later, from the event loop.
  void Listen() {
    connect(socket_, &QWebSocket::connected, this, [this] {
      open_ = true;
      deadline_.stop();
      opening_hold_.reset();
      Post([this] { Call(callbacks_.opened); });
    });
    connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
      // Qt's own limit counts characters, not bytes.
      if (IsTooLarge(text))
        return Fail("a frame too large", QWebSocketProtocol::CloseCodeTooMuchData);
      Post([this, text] { Call(callbacks_.received, text); });
    });
    connect(socket_, &QWebSocket::binaryMessageReceived, this,
            [this] { Fail("a binary frame", QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
    connect(socket_, &QWebSocket::pong, this, [this](quint64, const QByteArray& payload) {
      const auto sent = pings_.find(payload);
      if (sent == pings_.end()) return;
      const int milliseconds = static_cast<int>(sent->second.since.elapsed());
      Post([pong = std::move(sent->second.pong), milliseconds] { Call(pong, milliseconds); });
      pings_.erase(sent);
    });
    connect(socket_, &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
      Fail("the certificate is not trusted: " + errors.value(0).errorString());
    });
    connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { Fail(socket_->errorString()); });
    connect(socket_, &QWebSocket::disconnected, this, [this] {
      Fail(socket_->closeReason().isEmpty() ? "closed by the peer" : socket_->closeReason());
    });
  }

  // Callbacks noted before this one still come first.
  void Fail(const QString& reason,
            QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal) {
    if (!socket_) return;
    Release(code, /*linger=*/true);
    Post([this, reason] { Call(callbacks_.closed, reason); });
  }

  // Lets the socket go with nothing more to come from it.
  void Forget(bool linger) {
    ++generation_;
    if (socket_) Release(QWebSocketProtocol::CloseCodeNormal, linger);
  }

  // Never deletes the socket at once: this may run inside one of its signals.
  void Release(QWebSocketProtocol::CloseCode code, bool linger) {
    QWebSocket* socket = std::exchange(socket_, nullptr);
    socket->disconnect(this);
    open_ = false;
    deadline_.stop();
    opening_hold_.reset();
    awaiting_hold_.reset();
    pings_.clear();
    if (!linger || socket->state() != QAbstractSocket::ConnectedState) {
      socket->deleteLater();
      return;
    }
    socket->setParent(&Runtime::State<Lingering>());
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kLingerTime, socket, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        socket, [socket, code] { socket->close(code); }, Qt::QueuedConnection);
  }

  // Runs `call` from the event loop, unless the socket has been closed or reopened, or the owner
  // has gone, by then. Posted calls keep their order.
  void Post(std::function<void()> call) {
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call), generation = generation_] {
          if (generation == generation_ && owner_) call();
        },
        Qt::QueuedConnection);
  }

  // A copy, since the callback may replace the callbacks or destroy the socket.
  template <class Function, class... Args>
  static void Call(Function function, const Args&... args) {
    if (function) function(args...);
  }

  QPointer<QObject> owner_;
  Callbacks callbacks_;
  QWebSocket* socket_ = nullptr;
  bool open_ = false;
  int generation_ = 0;
  QTimer deadline_;
  std::shared_ptr<void> opening_hold_;
  std::shared_ptr<void> awaiting_hold_;
  std::map<QByteArray, Sent> pings_;
  qint64 last_ping_ = 0;
};

QString WebSocket::Address(const QString& host, int port, const QString& path) {
  if (port <= 0 || port > 65535) return {};
  QUrl url;
  url.setScheme(IsLoopback(host) ? "ws" : "wss");
  url.setHost(host);
  url.setPort(port);
  url.setPath(path);
  return url.toString();
}

WebSocket::WebSocket(QObject* owner, Callbacks callbacks)
    : impl_(std::make_unique<Impl>(owner, std::move(callbacks))) {}

WebSocket::~WebSocket() = default;

void WebSocket::Open(const QString& url, int deadline_seconds) {
  impl_->Open(url, deadline_seconds);
}
void WebSocket::Send(const QString& text) { impl_->Send(text); }
void WebSocket::Close() { impl_->Close(); }
bool WebSocket::IsOpen() const { return impl_->IsOpen(); }
void WebSocket::Ping(std::function<void(int milliseconds)> pong) { impl_->Ping(std::move(pong)); }
void WebSocket::SetAwaiting(bool awaiting) { impl_->SetAwaiting(awaiting); }

}  // namespace korvel
