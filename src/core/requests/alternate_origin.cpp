#include "core/requests/alternate_origin.h"

#include "core/settings/settings.h"

namespace korvel {
namespace {

// What a front server answers when the certificate failed behind it.
constexpr int kHttpCertificateError = 495;

std::optional<QString> AlternateAddress(const QString& url) {
  for (const auto& [primary, alternate] : Settings::Get().AlternateOrigins) {
    // With the slash, so that a longer host or port does not pass for this one.
    if (url.startsWith(primary + '/')) return alternate + url.mid(primary.size());
  }
  return std::nullopt;
}

}  // namespace

bool IsCertificateFailure(const HttpResponse& response) {
  if (response.code != kHttpCertificateError) return response.failure == HttpFailure::kCertificate;
  const QString reason = response.reason.toUpper();
  return reason.contains("SSL ") || reason.contains("CA ") || reason.contains("CERTIFICATE");
}

void SendWithAlternateOrigin(QObject* owner, const HttpRequest& request,
                             const std::function<void(HttpResponse)>& on_done) {
  SendHttp(owner, request, [owner, again = request, on_done](HttpResponse response) mutable {
    const auto alternate =
        IsCertificateFailure(response) ? AlternateAddress(again.url) : std::nullopt;
    if (!alternate) return on_done(std::move(response));
    again.url = *alternate;
    SendHttp(owner, std::move(again), on_done);
  });
}

}  // namespace korvel
