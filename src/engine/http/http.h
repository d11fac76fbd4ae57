#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace korvel {

// Names and values, in the order they are sent. A name may repeat.
using HttpFields = std::vector<std::pair<QString, QString>>;

inline constexpr char kAuthorizationHeader[] = "Authorization";
inline constexpr char kContentTypeHeader[] = "Content-Type";

struct HttpRequest {
  QString url;                          // Anything but http and https fails.
  HttpFields headers = {};              // Of two with one name, the later counts.
  std::optional<QByteArray> body = {};  // With one it is a POST, and without a GET.
  int deadline_seconds = 0;             // Real time for the whole exchange; 0 for no limit.
};

enum class HttpFailure {
  kNone,
  kConnection,   // No such host, no connection, a connection lost, or the deadline passed.
  kCertificate,  // The server could not prove who it is.
  kUnusable,     // A bad address, an answer that is not HTTP, or one too large to be honest.
};

struct HttpResponse {
  HttpFailure failure = HttpFailure::kNone;
  int code = 0;  // 0, and nothing below, after a failure.
  QString reason = {};
  QByteArray body = {};
};

// As application/x-www-form-urlencoded, which is also the form of a query.
QByteArray EncodeForm(const HttpFields& fields);
HttpRequest FormPost(const QString& url, const HttpFields& fields);

// Returns at once. `on_done` is called exactly once, between two frames or while the game is
// paused, unless `owner` is destroyed first: that abandons the exchange.
//
// Certificates are always verified, a POST is never sent twice, and a request with an Authorization
// header follows no redirect to another origin: the redirect itself is then the response.
void SendHttp(QObject* owner, HttpRequest request, std::function<void(HttpResponse)> on_done);

}  // namespace korvel
