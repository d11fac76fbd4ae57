/*
 * Posts forms to the older scripts and downloads files. Script calls go through ServerCall, with
 * this component as their owner, and their answers become a status with two error flags. A
 * download runs as a routine that checks once a frame whether its answer has come or its time is
 * up.
 */
#include "core/requests/server_access.h"

#include "core/profile/profile.h"
#include "core/requests/new_server_access.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace korvel {

void ServerAccess::SendScript(const ServerCall& call) {
  call.Send(this, ServerCall::Server::kOurs, [call](const HttpResponse& response) {
    const auto json = response.code == kHttpOk ? ParseJson(response.body) : std::nullopt;
    const bool read = json && call.decode(*json);
    // A lost connection sets both flags, because nothing could be read either.
    call.Deliver({{.HttpError = response.failure == HttpFailure::kConnection,
                   .InternalError = !read,
                   .ResponseCode = response.code}});
  });
}

HttpFields ServerAccess::BuildForm(HttpFields form) {
  form.emplace_back("ver", Runtime::Get().AppVersion());
  form.emplace_back("di", Platform::Get().device->UniqueIdentifier());
  const OnlineProfileClass& legacy_account = CurrentProfile().Online;
  // Only a registered account has its id sent; otherwise the field is left out.
  if (legacy_account.IsRegister()) form.emplace_back("id", legacy_account.UserId);
  form.emplace_back("mark", "0");
  form.emplace_back("storeId", NewServerAccess::StoreId);
  return form;
}

void ServerAccess::Download(int dl_id, double time_out, const QString& file_address,
                            DownloadCallback callback) {
  Start(DownloadReq(dl_id, time_out, file_address, std::move(callback)));
}

// The address is taken by value, because the routine outlives the call and a reference could
// dangle after the first wait.
Routine ServerAccess::DownloadReq(int dl_id, double time_out, QString file_address,
                                  DownloadCallback callback) {
  std::optional<HttpResponse> response;
  // Declared after `response`, so it is destroyed first and the callback cannot write to a
  // variable that is gone.
  QObject transfer;  // Abandons the download however this routine ends.
  SendHttp(&transfer, {file_address}, [&](HttpResponse done) { response = std::move(done); });

  const FrameClock& clock = Runtime::Get().Clock();
  const double give_up_at = clock.Time() + time_out;
  while (!response && clock.Time() <= give_up_at) co_await NextFrame();

  DownloadResponseClass result{.Res = {}, .Id = dl_id};
  const bool ok = response && response->code == kHttpOk;
  if (ok) result.Res = std::move(response->body);
  // The last flag is just the opposite of success here: a 404 and a time-out look the same to the
  // caller.
  callback(result, ok, !ok);
}

}  // namespace korvel

#include "moc_server_access.cpp"
