#pragma once

#include "core/requests/server_call.h"
#include "engine/data/record.h"
#include "engine/http/http.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The envelope of the legacy scripts' answers.
template <class T>
struct ServerResponseClass {
  bool Status = false;
  std::optional<T> Result;
  QString Error;
  KORVEL_RECORD(ServerResponseClass, Status, Result, Error)
};

struct DownloadResponseClass {
  std::optional<QByteArray> Res;  // There when the download succeeded.
  int Id = 0;                     // The caller's, handed back.
};

// The client of the legacy web server's scripts, and the downloader of files. Each call answers its
// callback once, later, unless the scene is reloaded first. Time-outs are in seconds.
class ServerAccess : public Unique<ServerAccess> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // A true `status` promises a result.
  template <class T>
  using PhpCallback =
      std::function<void(const std::optional<T>& result, bool status, bool http_error)>;
  using DownloadCallback =
      std::function<void(const DownloadResponseClass& result, bool status, bool http_error)>;

  // A POST of `form` and the app's identity, or a bare GET without a form. With `def_mode` the
  // answer comes in the envelope.
  template <class T>
  void PhpRequest(const QString& file_address, int time_out, PhpCallback<T> callback,
                  bool show_loading, const std::optional<HttpFields>& form, bool def_mode = true) {
    using Envelope = ServerResponseClass<T>;
    HttpRequest request =
        form ? FormPost(file_address, BuildForm(*form)) : HttpRequest{file_address};
    if (!def_mode) {
      return SendScript(ServerCall::Of<T>(
          std::move(request), time_out,
          [callback](const auto& reply) {
            callback(reply.result, reply.result.has_value(), reply.status.HttpError);
          },
          show_loading));
    }
    SendScript(ServerCall::Of<Envelope>(
        std::move(request), time_out,
        [callback](const auto& reply) {
          const Envelope answer = reply.result.value_or(Envelope());
          callback(answer.Result, answer.Status && answer.Result, reply.status.HttpError);
        },
        show_loading));
  }

  // Its time-out counts only the time that the game runs.
  void Download(int dl_id, double time_out, const QString& file_address, DownloadCallback callback);

  static HttpFields BuildForm(HttpFields form);

 private:
  // Only a 200 is read.
  void SendScript(const ServerCall& call);
  Routine DownloadReq(int dl_id, double time_out, QString file_address, DownloadCallback callback);
};

}  // namespace korvel
