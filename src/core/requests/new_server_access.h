#pragma once

#include <memory>

#include "core/analytics/korvel_build_info.h"
#include "core/requests/server_call.h"
#include "engine/http/http.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

struct RefreshTokenClass {
  QString token;
  KORVEL_RECORD(RefreshTokenClass, token)
};

// The one client of the JSON servers. A request returns at once and answers its callback once,
// later, unless the scene is reloaded first. Time-outs are in seconds.
class NewServerAccess : public Unique<NewServerAccess> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr char OsType[] = "0";
  static constexpr const char* StoreId = KorvelBuildInfo::kStoreId;
  static constexpr char StoreName[] = "myket";

  // These two are for the game's own servers. They carry the app's headers, renew the token once
  // after a 401, and turn to the alternate origin after a certificate failure.
  template <class T>
  void Request(const QString& url, int time_out, ReplyCallback<T> callback, bool show_loading,
               const HttpFields& form = {}) {
    SendAsPlayer(ServerCall::Of(FormPost(url, form), time_out, std::move(callback), show_loading));
  }
  template <class T>
  void GetRequest(const QString& url, int time_out, ReplyCallback<T> callback, bool show_loading,
                  const std::optional<HttpFields>& query = {}) {
    SendAsPlayer(
        ServerCall::Of({url + BuildGetForm(query)}, time_out, std::move(callback), show_loading));
  }

  // These two are for outside services, and do none of that.
  template <class T>
  void RequestJson(const QString& url, int time_out, const QString& json_body,
                   ReplyCallback<T> callback, bool show_loading, const HttpFields& headers = {}) {
    SendOutside(ServerCall::Of({url, headers, json_body.toUtf8()}, time_out, std::move(callback),
                               show_loading));
  }
  template <class T>
  void GetRequestJson(const QString& url, int time_out, ReplyCallback<T> callback,
                      bool show_loading, const HttpFields& headers = {}) {
    SendOutside(ServerCall::Of({url, headers}, time_out, std::move(callback), show_loading));
  }

  // Asks the account server, and failing that the game server. A registered account saves the
  // token.
  void RefreshToken(ReplyCallback<RefreshTokenClass> callback);

  // For when the profile is replaced: what was asked for the old one must not touch the new one.
  void DropPendingRequests();

  static QString Sum(const QString& text);
  static HttpFields GetHeader(const QString& token);
  static QString BuildGetForm(const std::optional<HttpFields>& query);
  // A request as a command line, for a diagnostic report. The token is masked.
  static QString BuildCurlLog(const QString& url, const QString& method, const HttpFields& headers,
                              const HttpFields& form);
  static QString BuildCurlLogJson(const QString& url, const QString& method, HttpFields headers,
                                  const QString& json_body);

 private:
  void OnFrame() override;
  void SendAsPlayer(const ServerCall& call, bool may_refresh_token = true);
  void SendOutside(ServerCall call);
  void RefreshAndResend(const ServerCall& call);
  void AskForToken(const QString& base_url, const ReplyCallback<RefreshTokenClass>& callback);
  static RequestOutcome OutcomeOf(const ServerCall& call, const HttpResponse& response);
  static RequestOutcome OutsideOutcomeOf(const ServerCall& call, const HttpResponse& response);
  static bool DecodeSuccess(const ServerCall& call, const QByteArray& body);

  std::unique_ptr<QObject> pending_ = std::make_unique<QObject>();  // Owns what is in flight.
};

}  // namespace korvel
