#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/data/record.h"

namespace korvel {

// The status codes that the game tells apart.
inline constexpr int kHttpOk = 200;
inline constexpr int kHttpBadRequest = 400;
inline constexpr int kHttpUnauthorized = 401;
inline constexpr int kHttpForbidden = 403;
inline constexpr int kHttpNotFound = 404;
inline constexpr int kHttpConflict = 409;

struct ResponseStatusClass {
  bool OkStatus() const { return ResponseCode / 100 == 2; }
  bool Status() const { return OkStatus() && !HttpError && !InternalError; }

  bool HttpError = false;                 // No connection, or no whole answer in time.
  bool InternalError = false;             // A server error, or an answer that makes no sense.
  int ResponseCode = 0;                   // 0 when no answer came.
  std::optional<QString> ErrorBody = {};  // Of a refusal.
};

// The body of a refusal.
struct ResponseErrorClass {
  int error_message_code = 0;
  QString error;
  KORVEL_RECORD(ResponseErrorClass, error_message_code, error)
};

// How a request ended, whatever it asked for.
struct RequestOutcome {
  ResponseStatusClass status = {};
  std::optional<ResponseErrorClass> error = {};
};

// T is a record, or QString for a request whose success carries no content.
template <class T>
struct ServerReply : RequestOutcome {
  // The test of success. Unlike the status alone, it promises that a record's `result` is there.
  bool Ok() const { return status.Status() && (result || std::is_same_v<T, QString>); }

  std::optional<T> result;
};

// May be empty. It is dropped with the scene; wrap it in Weak() if its target can go sooner.
template <class T>
using ReplyCallback = std::function<void(const ServerReply<T>&)>;

}  // namespace korvel
