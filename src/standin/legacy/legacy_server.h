#pragma once

#include "standin/client_config.h"

namespace korvel::standin {

// The scripts of the legacy web server.
struct LegacyServer {
  explicit LegacyServer(Router& router) {
    // Asked after a failed start request, so it must work whatever the token.
    router.Post("/korvel/game/1/cafeBazaar/clientConfig.php",
                [](const Request&) { return JsonReply(ClientConfig()); });
  }
};

}  // namespace korvel::standin
