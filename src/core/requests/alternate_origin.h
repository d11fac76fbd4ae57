#pragma once

#include <functional>

#include "engine/http/http.h"

namespace korvel {

bool IsCertificateFailure(const HttpResponse& response);

// SendHttp, but after a certificate failure the request goes once to the alternate that the
// settings give for its origin, if they give one. `on_done` hears only of the last try.
void SendWithAlternateOrigin(QObject* owner, const HttpRequest& request,
                             const std::function<void(HttpResponse)>& on_done);

}  // namespace korvel
