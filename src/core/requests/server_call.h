#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/requests/server_reply.h"
#include "engine/data/record.h"
#include "engine/http/http.h"

namespace korvel {

// A request and what becomes of its answer, with the reply type hidden in two functions. Both
// clients send theirs this way: with a time-out, and with the connecting panel, if asked, from the
// send until the answer is delivered, however many tries that takes.
struct ServerCall {
  // Ours have alternate origins, where a request goes once more after a certificate failure.
  enum class Server { kOurs, kOutside };

  // The reply's result is what `decode` made of the answer, if it was called and succeeded.
  template <class T>
  static ServerCall Of(HttpRequest request, int time_out, ReplyCallback<T> callback,
                       bool show_loading) {
    request.deadline_seconds = time_out;
    const auto result = std::make_shared<std::optional<T>>();
    return {std::move(request), show_loading, std::is_same_v<T, QString>,
            [result](const Value& value) { return FromValue(value, *result); },
            [result, callback = std::move(callback)](const RequestOutcome& outcome) {
              if (callback) callback({outcome, std::move(*result)});
            }};
  }

  // Returns at once. `on_answer` hears the last try, unless `owner` is destroyed first.
  void Send(QObject* owner, Server server,
            const std::function<void(const HttpResponse&)>& on_answer) const;
  // Ends the panel, and tells the caller.
  void Deliver(const RequestOutcome& outcome) const;

  HttpRequest request;
  bool show_loading;
  bool wants_text;                           // A QString reply: a success may carry no content.
  std::function<bool(const Value&)> decode;  // Whether the answer fits the record.
  std::function<void(const RequestOutcome&)> deliver;
};

}  // namespace korvel
