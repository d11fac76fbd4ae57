/*
 * Maps a method and path to a handler and turns thrown refusals into JSON error replies. Get and
 * Post wrap their handler in the application check before Open stores it, while a route given to
 * Open directly skips that check. Answer looks up and runs the route within one try block, so an
 * unknown route and a handler's refusal get the same error body.
 */
#include "standin/http/router.h"

#include <cstdint>

#include "standin/http/request.h"

namespace korvel::standin {
namespace {

// Without a slash, rfind gives npos and adding one wraps to 0, so the whole path counts as the
// last segment.
size_t LastSegmentStart(const std::string& path) { return path.rfind('/') + 1; }

}  // namespace

Reply JsonReply(const Json& body, Status status) {
  // Invalid UTF-8 becomes the replacement character; the default error handler would throw
  // instead.
  return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

std::string RequiredField(const Request& request, const std::string& name) {
  std::string value = request.Field(name);
  if (value.empty()) throw Refusal{kUnprocessable, "missing " + name};
  return value;
}

std::string PathArgument(const Request& request) {
  return PercentDecoded(request.path.substr(LastSegmentStart(request.path)));
}

void Router::Get(const std::string& path, Handler handler) {
  Open("GET", path, ForTheGameOnly(std::move(handler)));
}

void Router::Post(const std::string& path, Handler handler) {
  Open("POST", path, ForTheGameOnly(std::move(handler)));
}

void Router::Open(const std::string& method, const std::string& path, Handler handler) {
  routes_[{method, path}] = std::move(handler);
}

void Router::LimitBody(const std::string& path, size_t bytes) { body_limits_[path] = bytes; }

size_t Router::BodyLimit(const std::string& path) const {
  const auto limit = body_limits_.find(path);
  return limit == body_limits_.end() ? SIZE_MAX : limit->second;
}

Reply Router::Answer(const Request& request) const {
  try {
    return Find(request)(request);
  } catch (const Refusal& refusal) {
    return JsonReply({{"error_message_code", refusal.error_message_code}, {"error", refusal.error}},
                     refusal.status);
  }
}

Router::Handler Router::ForTheGameOnly(Handler handler) const {
  // Holds a pointer to this router, which must therefore stay at its address while the handler can
  // run.
  return [this, handler = std::move(handler)](const Request& request) {
    if (request.Header("ApplicationId") != application_id_) {
      throw Refusal{kUnprocessable, "unknown application"};
    }
    return handler(request);
  };
}

const Router::Handler& Router::Find(const Request& request) const {
  const std::string with_argument = request.path.substr(0, LastSegmentStart(request.path)) + "*";
  for (const std::string& path : {request.path, with_argument}) {
    const auto route = routes_.find({request.method, path});
    if (route != routes_.end()) return route->second;
  }
  throw Refusal{kNotFound, "no such route"};
}

}  // namespace korvel::standin
