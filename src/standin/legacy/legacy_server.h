#pragma once

#include "standin/client_config.h"
#include "standin/crossy/crossy_server.h"
#include "standin/legacy/daily_challenge.h"

namespace korvel::standin {

// The scripts of the legacy web server.
struct LegacyServer {
  LegacyServer(Router& router, const Options& options)
      : daily(router, options.dc_label), crossy(router, options) {
    // Asked after a failed start request, so it must work whatever the token.
    router.Post("/korvel/game/1/cafeBazaar/clientConfig.php",
                [](const Request&) { return JsonReply(ClientConfig()); });
  }

  DailyChallenge daily;
  CrossyServer crossy;
};

}  // namespace korvel::standin
