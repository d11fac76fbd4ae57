#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "standin/standin.h"

namespace korvel::standin {

using Json = nlohmann::ordered_json;

// The game gives most statuses a meaning of its own, so a route chooses with care.
enum Status {
  kOk = 200,
  kNoContent = 204,
  kBadRequest = 400,    // Shown as "that code or address is not valid".
  kUnauthorized = 401,  // The game refreshes its token and tries again.
  kForbidden = 403,     // From the start request or a backup, it wipes the player's profile.
  kNotFound = 404,
  kUnprocessable = 422,  // Means nothing special, so it suits wrong proofs and missing fields.
  kServerError = 500,
};

// Thrown by a route to answer with the servers' error body. What it wrote before is kept.
struct Refusal {
  Status status;
  std::string error;
  int error_message_code = 0;
};

Reply JsonReply(const Json& body, Status status = kOk);

// Refuses the request when the field is missing or empty.
std::string RequiredField(const Request& request, const std::string& name);

// The last segment of the path, decoded.
std::string PathArgument(const Request& request);

class Router {
 public:
  using Handler = std::function<Reply(const Request&)>;

  explicit Router(std::string application_id) : application_id_(std::move(application_id)) {}

  // Routes for the game's request layer, which must name the application. A path that ends in "/*"
  // takes one more segment.
  void Get(const std::string& path, Handler handler);
  void Post(const std::string& path, Handler handler);
  // A route that asks for no headers. Of two routes with the same path, the later one answers.
  void Open(const std::string& method, const std::string& path, Handler handler);

  // A body of more than `bytes` is refused before the route sees it. Only before the stand-in
  // listens: from then on the limits are read from any thread, outside the transactions.
  void LimitBody(const std::string& path, size_t bytes);
  // SIZE_MAX for a path without a limit of its own.
  size_t BodyLimit(const std::string& path) const;

  Reply Answer(const Request& request) const;

 private:
  Handler ForTheGameOnly(Handler handler) const;
  const Handler& Find(const Request& request) const;

  std::string application_id_;
  std::map<std::pair<std::string, std::string>, Handler> routes_;  // By method and path.
  std::map<std::string, size_t> body_limits_;                      // By path.
};

}  // namespace korvel::standin
