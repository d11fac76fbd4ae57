#pragma once

#include <functional>
#include <memory>
#include <string>

#include "standin/standin.h"

namespace korvel::standin {

// How much of a reply reaches the client before the connection closes.
enum class Delivery { kWhole, kHalfTheBody, kNothing };

struct Outcome {
  Reply reply{};
  Delivery delivery = Delivery::kWhole;
};

// HTTP on a loopback port. A connection carries one request and has a thread for that long, so a
// late reply holds up no other and an idle listener costs a single thread.
class Listener {
 public:
  using Handler = std::function<Outcome(const Request&)>;

  Listener(const Options& options, Handler handler);
  // Hangs up on every client and waits for the handlers that are running.
  ~Listener();

  const std::string& Origin() const { return origin_; }

 private:
  class Server;
  std::unique_ptr<Server> server_;
  std::string origin_;
};

}  // namespace korvel::standin
