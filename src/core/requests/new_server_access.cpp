/*
 * Sends requests to the JSON servers and sorts each answer into a RequestOutcome for the caller.
 * Calls to the game's servers are signed with the current token, and a 401 leads through a token
 * refresh to one resend. Calls to outside services skip the signing and the refresh, and their
 * failures are sorted more simply. Everything in flight belongs to pending_, so replacing that
 * object silences all the waiting callbacks at once.
 */
#include "core/requests/new_server_access.h"

#include "core/analytics/analytics_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/requests/alternate_origin.h"
#include "core/requests/connecting_panel.h"
#include "core/requests/network_config.h"
#include "core/text/format.h"
#include "engine/core/runtime.h"
#include "engine/data/crypto.h"
#include "platform/platform.h"

namespace korvel {
namespace {

// In seconds, and for each server asked: a refresh that falls through to the second one can wait
// about twice this long.
constexpr int kRefreshTimeOut = 5;
// Stands in the authorization header when there is no token. BuildCurlLog compares with it to tell
// that there is nothing to mask.
constexpr char kNoToken[] = "null";

// Integer division keeps the first digit: 503 gives 5, and the 0 of a missing answer gives 0.
bool IsServerError(int code) { return code / 100 == 5; }

void ReportEmptyReply(const QString& url, const QString& body, const QString& description) {
  AnalyticsManager::ErrorEvent(
      AnalyticsErrorSeverity::Warning,
      Format("{0} | DEV_REP ServerAccess: Desc: {3}: Url: {1} | Response:{2}",
             Runtime::Get().AppVersion(), url, body, description));
}

QString CurlLine(const QString& part) { return part + " \\\n"; }

}  // namespace

void NewServerAccess::OnFrame() { AnalyticsManager::SendPendingReports(); }

void NewServerAccess::SendAsPlayer(const ServerCall& call, bool may_refresh_token) {
  ServerCall signed_call = call;
  const HttpFields app_headers = GetHeader(CurrentProfile().NewOnline.token);
  HttpFields& headers = signed_call.request.headers;
  headers.insert(headers.end(), app_headers.begin(), app_headers.end());
  // Captures the unsigned `call`, not `signed_call`. A resend then signs it afresh with the
  // renewed token, instead of adding a second set of headers beside the old one.
  const auto on_answer = [this, call, may_refresh_token](const HttpResponse& response) {
    // A resend comes with the flag false, so a second 401 is delivered to the caller and cannot
    // start a loop.
    if (response.code == kHttpUnauthorized && may_refresh_token) return RefreshAndResend(call);
    call.Deliver(OutcomeOf(call, response));
  };
  signed_call.Send(pending_.get(), ServerCall::Server::kOurs, on_answer);
}

void NewServerAccess::SendOutside(ServerCall call) {
  HttpFields& headers = call.request.headers;
  headers.insert(headers.begin(), {kContentTypeHeader, "application/json"});
  call.Send(pending_.get(), ServerCall::Server::kOutside, [call](const HttpResponse& response) {
    call.Deliver(OutsideOutcomeOf(call, response));
  });
}

RequestOutcome NewServerAccess::OutcomeOf(const ServerCall& call, const HttpResponse& response) {
  RequestOutcome outcome{{.ResponseCode = response.code}};
  ResponseStatusClass& status = outcome.status;
  // These leave with the response code alone: neither error flag is set and no body is kept, but
  // Status() is still false.
  if (response.code == kHttpUnauthorized || IsCertificateFailure(response)) return outcome;

  // The order decides the case. A 200 whose body does not fit becomes an internal error, a lost
  // connection an HTTP error, a 503 an internal error. What remains, such as a 404, is a refusal
  // and keeps its body.
  if (status.OkStatus()) {
    status.InternalError = !DecodeSuccess(call, response.body.trimmed());
  } else if (response.failure == HttpFailure::kConnection) {
    status.HttpError = true;
  } else if (response.failure == HttpFailure::kUnusable || IsServerError(response.code)) {
    status.InternalError = true;
  } else {
    status.ErrorBody = QString::fromUtf8(response.body.trimmed());
    // Stays empty when the body is not such a record; the raw text is still in ErrorBody.
    outcome.error = FromJson<ResponseErrorClass>(response.body);
  }
  return outcome;
}

// Differs from OutcomeOf in three ways: any transport failure without a success code counts as an
// HTTP error, a 401 is a plain refusal with its body, and `error` is never filled.
RequestOutcome NewServerAccess::OutsideOutcomeOf(const ServerCall& call,
                                                 const HttpResponse& response) {
  ResponseStatusClass status{.ResponseCode = response.code};
  if (status.OkStatus()) {
    status.InternalError = !DecodeSuccess(call, response.body.trimmed());
  } else if (response.failure != HttpFailure::kNone) {
    status.HttpError = true;
  } else if (IsServerError(response.code)) {
    status.InternalError = true;
  } else {
    status.ErrorBody = QString::fromUtf8(response.body.trimmed());
  }
  return {status};
}

// A JSON null leaves the status a success, but without a result.
bool NewServerAccess::DecodeSuccess(const ServerCall& call, const QByteArray& body) {
  // Text is handed over as it came, without JSON parsing. An empty body succeeds without a decode,
  // so the result stays empty, which ServerReply::Ok allows for QString.
  if (call.wants_text) return body.isEmpty() || call.decode(QString::fromUtf8(body));
  if (body.isEmpty()) {
    ReportEmptyReply(call.request.url, "nULL", "result is Null");
    return false;
  }
  const std::optional<Value> json = ParseJson(body);
  if (json && json->IsNull()) {
    ReportEmptyReply(call.request.url, QString::fromUtf8(body), "Json not deserilized");
    return true;
  }
  // Text that is no JSON and JSON that does not fit the record both give false, which becomes an
  // internal error.
  return json && call.decode(*json);
}

void NewServerAccess::RefreshAndResend(const ServerCall& call) {
  RefreshToken([this, call](const ServerReply<RefreshTokenClass>& refresh) {
    if (refresh.Ok()) return SendAsPlayer(call, /*may_refresh_token=*/false);
    // The caller hears how the refresh ended, not its own 401: a refresh that found no connection
    // arrives as an HTTP error. The refresh's error body is removed because it answers a different
    // request.
    RequestOutcome outcome{refresh.status};
    outcome.status.ErrorBody.reset();
    call.Deliver(outcome);
  });
}

void NewServerAccess::RefreshToken(ReplyCallback<RefreshTokenClass> callback) {
  const auto finish = [callback](const ServerReply<RefreshTokenClass>& reply) {
    // Looked up when the reply arrives, not when the refresh starts.
    UserInfoResponseModel& account = CurrentProfile().NewOnline;
    if (reply.Ok() && account.IsRegister()) {
      account.token = reply.result->token;
      ProfileHelper::SaveNewOnline();
    }
    if (callback) callback(reply);
  };
  AskForToken(NewNetworkConfig::ProfileUrl(), [this, finish](const auto& reply) {
    // A failure at the first server is not reported; the callback hears only the reply of the
    // second.
    reply.Ok() ? finish(reply) : AskForToken(NewNetworkConfig::OnlineGameApiUrl(), finish);
  });
}

void NewServerAccess::AskForToken(const QString& base_url,
                                  const ReplyCallback<RefreshTokenClass>& callback) {
  const auto on_reply = [callback](ServerReply<RefreshTokenClass> reply) {
    // Saving an empty token would cost the player the account.
    const bool has_token = reply.result && !reply.result->token.isEmpty();
    // A 200 that carries a JSON null or an empty token would still pass as a success by its
    // status. Marking it here makes Ok() false, so RefreshToken goes on to the next server.
    if (reply.status.Status() && !has_token) reply.status.InternalError = true;
    callback(reply);
  };
  // The refresh must not itself refresh on a 401, or it would call itself again. It also leaves
  // the panel alone, because delivering it with show_loading would hide the panel of the call that
  // waits for the token.
  SendAsPlayer(ServerCall::Of<RefreshTokenClass>({base_url + "accounts/token/refresh"},
                                                 kRefreshTimeOut, on_reply, /*show_loading=*/false),
               /*may_refresh_token=*/false);
}

void NewServerAccess::DropPendingRequests() {
  // Destroying the old owner abandons its requests, and their Deliver never runs. The panel they
  // may have shown must therefore be hidden here.
  pending_ = std::make_unique<QObject>();
  LoadingPanel::Instance->Hide();
}

QString NewServerAccess::Sum(const QString& text) { return Md5Hex(text); }

HttpFields NewServerAccess::GetHeader(const QString& token) {
  return {{kAuthorizationHeader, token.isEmpty() ? kNoToken : token},
          {"ApplicationId", Settings::Get().ApplicationId},
          {"Ver", Runtime::Get().AppVersion()},
          {"DeviceId", Platform::Get().device->UniqueIdentifier()},
          {"OSType", OsType},
          {"StoreId", StoreId}};
}

QString NewServerAccess::BuildGetForm(const std::optional<HttpFields>& query) {
  // No query adds nothing, while a query that is present but empty still adds the question mark.
  return query ? '?' + QString::fromLatin1(EncodeForm(*query)) : QString();
}

QString NewServerAccess::BuildCurlLog(const QString& url, const QString& method,
                                      const HttpFields& headers, const HttpFields& form) {
  QString log = CurlLine("curl -X " + method) + CurlLine(url);
  for (const auto& [name, value] : headers) {
    // The placeholder for a missing token is left readable, so a report shows that the request
    // went out without one.
    const bool is_secret = name == kAuthorizationHeader && value != kNoToken;
    log += CurlLine("-H '" + name + ": " + (is_secret ? "***" : value) + "'");
  }
  if (method.toUpper() == "GET") return log;
  for (const auto& [name, value] : form) {
    log += CurlLine("--data-urlencode '" + name + '=' + value + "'");
  }
  return log;
}

QString NewServerAccess::BuildCurlLogJson(const QString& url, const QString& method,
                                          HttpFields headers, const QString& json_body) {
  headers.insert(headers.begin(), {kContentTypeHeader, "application/json"});
  const QString log = BuildCurlLog(url, method, headers, {});
  // A GET is logged without its body, as BuildCurlLog leaves out the form of one.
  const bool has_body = method.toUpper() != "GET" && !json_body.isEmpty();
  return has_body ? log + CurlLine("-d '" + json_body + "'") : log;
}

}  // namespace korvel

#include "moc_new_server_access.cpp"
