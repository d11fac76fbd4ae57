#pragma once

#include <string>

#include "standin/http/router.h"

namespace korvel::standin {

// The ad network's server: it fills a request for a rewarded video of a zone, for the game that
// shows its key. Each video it hands out has an id of its own.
class AdServer {
 public:
  AdServer(Router& router, std::string key);

 private:
  Reply FillRewarded(const Request& request) const;

  std::string key_;
};

}  // namespace korvel::standin
