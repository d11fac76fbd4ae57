#pragma once

#include "standin/account/tokens.h"

namespace korvel::standin {

// The server of the online mode. It honours the account server's tokens.
struct GameServer {
  GameServer(Router& router, Tokens& tokens) {
    router.Get("/game/accounts/token/refresh", std::bind_front(&Tokens::Refresh, &tokens));
  }
};

}  // namespace korvel::standin
