#pragma once

#include <chrono>
#include <cstddef>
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
  // How long the reply waits before it goes, unless the held replies are released sooner.
  std::chrono::milliseconds delay{};
};

// HTTP on a loopback port, one request a connection. A fixed number of workers serve them, and a
// bounded queue holds those that wait for a worker; a connection beyond both is refused at once, so
// that a burst costs neither threads nor memory without bound. A reply that is held back waits
// without a worker, and an idle listener costs a single thread.
class Listener {
 public:
  static constexpr int kWorkers = 16;
  static constexpr int kQueued = 64;
  // Replies held back at once; any beyond them go at once.
  static constexpr int kHeld = 256;
  // The most that any request may carry in its body.
  static constexpr std::size_t kMaxBody = 4 << 20;

  using Handler = std::function<Outcome(const Request&)>;
  // The most that a request for the path may carry, if less than kMaxBody. It is asked from any
  // thread.
  using BodyLimit = std::function<std::size_t(const std::string& path)>;

  Listener(const Options& options, Handler handler, BodyLimit body_limit);
  // Hangs up on every client, the waiting and the held back included, and waits for the workers.
  ~Listener();

  const std::string& Origin() const { return origin_; }

  // Lets every reply held back so far go now.
  void ReleaseHeldReplies();

 private:
  class Server;
  std::unique_ptr<Server> server_;
  std::string origin_;
};

}  // namespace korvel::standin
