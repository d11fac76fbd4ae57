#include "engine/http/http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QTimer>
#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

constexpr qsizetype kMaxBodySize = 16 << 20;
constexpr int kMaxRedirects = 5;
constexpr int kRedirectsThatKeepTheBody[] = {307, 308};

// Asking the system for its proxies is slow the first time, and loopback never needs one.
class Proxies : public QNetworkProxyFactory {
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    const QString host = query.peerHostName();
    if (host == "localhost" || QHostAddress(host).isLoopback()) return {QNetworkProxy::NoProxy};
    return systemProxyForQuery(query);
  }
};

struct Network : QNetworkAccessManager {
  Network() { setProxyFactory(new Proxies); }
};

// When a connection closes before the answer, Qt rewinds the body and quietly posts it again,
// though the server may have acted on it already. It gives up on a body that will not rewind.
class OneWayBody : public QIODevice {
 public:
  explicit OneWayBody(QByteArray bytes) : left_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  bool isSequential() const override { return true; }
  bool reset() override { return false; }
  qint64 bytesAvailable() const override { return left_.size(); }

 private:
  qint64 readData(char* into, qint64 room) override {
    if (left_.isEmpty()) return -1;
    const qint64 count = std::min<qint64>(room, left_.size());
    std::copy_n(left_.constData(), count, into);
    left_.remove(0, count);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray left_;
};

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == "https" || url.scheme() == "http");
}

bool IsSameOrigin(const QUrl& one, const QUrl& other) {
  const int default_port = one.scheme() == "https" ? 443 : 80;
  return one.scheme() == other.scheme() && one.host() == other.host() &&
         one.port(default_port) == other.port(default_port);
}

QNetworkRequest ToQtRequest(const QUrl& url, const HttpRequest& from) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // A kept connection may have died meanwhile, and a POST gets only one try.
  request.setRawHeader("Connection", "close");
  for (auto [name, value] : from.headers) {
    // A value may come from a server, and a line break in it would start another header.
    request.setRawHeader(name.toUtf8(), value.remove('\r').remove('\n').toUtf8());
  }
  if (from.body) {
    request.setHeader(QNetworkRequest::ContentLengthHeader, from.body->size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  }
  return request;
}

// Qt also calls a refusal an error, but that is a whole answer.
HttpFailure FailureOf(QNetworkReply::NetworkError error, int code) {
  if (error == QNetworkReply::SslHandshakeFailedError) return HttpFailure::kCertificate;
  if (error == QNetworkReply::ProtocolFailure) return HttpFailure::kUnusable;
  const bool broke_off =
      error != QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError;
  return broke_off || code == 0 ? HttpFailure::kConnection : HttpFailure::kNone;
}

// Qt ends a body where the connection closes when it reads the close together with the data, even
// short of the length that the server announced. (It drops the length of a body that it inflates.)
bool IsCutShort(const QNetworkReply& reply) {
  const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
  return announced.isValid() && reply.bytesAvailable() < announced.toLongLong();
}

// One request on its way, redirects included.
class Exchange : public QObject {
 public:
  Exchange(QObject* owner, HttpRequest request, std::function<void(HttpResponse)> on_done)
      : QObject(owner), request_(std::move(request)), on_done_(std::move(on_done)) {
    if (request_.deadline_seconds > 0) {
      QTimer::singleShot(std::chrono::seconds(request_.deadline_seconds), Qt::PreciseTimer, this,
                         [this] { Finish({HttpFailure::kConnection}); });
    }
    SendTo(QUrl(request_.url));
  }

  ~Exchange() override { ReleaseReply(); }

 private:
  void SendTo(const QUrl& url) {
    if (!IsWebAddress(url)) {
      QTimer::singleShot(0, this, [this] { Finish({HttpFailure::kUnusable}); });
      return;
    }
    Network& network = Runtime::State<Network>();
    if (request_.body) {
      auto* body = new OneWayBody(*request_.body);
      reply_ = network.post(ToQtRequest(url, request_), body);
      body->setParent(reply_);
    } else {
      reply_ = network.get(ToQtRequest(url, request_));
    }
    connect(reply_, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
      for (const QSslError& error : errors) certificate_errors_ += error.errorString();
    });
    connect(reply_, &QNetworkReply::readyRead, this, &Exchange::CheckSize, Qt::QueuedConnection);
    connect(reply_, &QNetworkReply::finished, this, &Exchange::OnReply, Qt::QueuedConnection);
  }

  void CheckSize() {
    if (reply_ && reply_->bytesAvailable() > kMaxBodySize) Finish({HttpFailure::kUnusable});
  }

  void OnReply() {
    if (!reply_) return;
    const int code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const HttpFailure failure = FailureOf(reply_->error(), code);
    if (failure == HttpFailure::kCertificate) LogCertificateFailure();
    if (failure != HttpFailure::kNone) return Finish({failure});
    if (IsCutShort(*reply_)) return Finish({HttpFailure::kConnection});

    const QUrl location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl target = reply_->url().resolved(location);
    if (!location.isEmpty() && MayFollow(reply_->url(), target)) return Follow(target, code);

    Finish({.code = code,
            .reason = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
            .body = reply_->readAll()});
  }

  // For whoever points the game at a server of their own. The address's path and query, and the
  // headers, may hold what is nobody else's business.
  void LogCertificateFailure() const {
    const QString reasons =
        certificate_errors_.isEmpty() ? reply_->errorString() : certificate_errors_.join("; ");
    qWarning().noquote() << "Refused the certificate of"
                         << reply_->url()
                                .adjusted(QUrl::RemovePath | QUrl::RemoveQuery |
                                          QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                                .toString()
                         << "because:" << reasons;
  }

  bool MayFollow(const QUrl& from, const QUrl& to) const {
    if (redirects_ == kMaxRedirects) return false;
    if (reply_->request().hasRawHeader(kAuthorizationHeader)) return IsSameOrigin(from, to);
    return to.scheme() == "https" || to.scheme() == from.scheme();
  }

  void Follow(const QUrl& target, int code) {
    ++redirects_;
    if (std::ranges::count(kRedirectsThatKeepTheBody, code) == 0) request_.body.reset();
    ReleaseReply();
    SendTo(target);
  }

  // The callback may destroy the owner, so this object leaves it first.
  void Finish(HttpResponse response) {
    if (!on_done_) return;
    const auto on_done = std::exchange(on_done_, {});
    const auto hold = std::move(real_time_hold_);
    ReleaseReply();
    setParent(&Runtime::State<Network>());
    deleteLater();
    on_done(std::move(response));
  }

  void ReleaseReply() {
    certificate_errors_.clear();
    if (!reply_) return;
    reply_->disconnect(this);
    reply_->abort();
    std::exchange(reply_, nullptr)->deleteLater();
  }

  HttpRequest request_;
  std::function<void(HttpResponse)> on_done_;
  std::shared_ptr<void> real_time_hold_ = Runtime::Get().Clock().HoldToRealTime();
  QPointer<QNetworkReply> reply_;
  QStringList certificate_errors_;  // Of the reply now on its way.
  int redirects_ = 0;
};

}  // namespace

QByteArray EncodeForm(const HttpFields& fields) {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields) {
    pairs += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  return pairs.join('&');
}

HttpRequest FormPost(const QString& url, const HttpFields& fields) {
  return {url, {{kContentTypeHeader, "application/x-www-form-urlencoded"}}, EncodeForm(fields)};
}

void SendHttp(QObject* owner, HttpRequest request, std::function<void(HttpResponse)> on_done) {
  new Exchange(owner, std::move(request), std::move(on_done));
}

}  // namespace korvel
